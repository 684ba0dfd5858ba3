#pragma once

#include <memory>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/sdk_system.h"
#include "engine/ui/button.h"
#include "game/core/commondata.h"

namespace services::testing {

// One run of the game with the local services, frames of 0.1 s of real time.
class ServicesRun {
 public:
  explicit ServicesRun(engine::Engine::Options options = {}) : engine(options) { core::resetCommondata(); }
  ~ServicesRun() { core::resetCommondata(); }

  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.frame(0.1f);
  }
  engine::SdkSystem& sdk() { return engine::SdkSystem::of(engine); }
  engine::GameServices& account() { return sdk().gameServices(); }
  engine::GameObject* overlay(std::string_view path) {
    return engine.scenes().persistent().find("SdkOverlay/" + std::string(path));
  }
  // Presses a button of the overlay as the player would; false if it is not there.
  bool press(std::string_view path) {
    engine::GameObject* o = overlay(path);
    auto* button = o != nullptr ? o->getBehaviour<engine::Button>() : nullptr;
    return button != nullptr && button->click();
  }

  engine::Engine engine;
};

}  // namespace services::testing
