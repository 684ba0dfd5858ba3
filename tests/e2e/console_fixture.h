#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "automation/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"

namespace automation::testing {

// A headless engine with an offscreen screen and a console on it.
struct ConsoleFixture : ::testing::Test {
  ConsoleFixture() : engine(engine::Engine::Options{}) {
    engine::WindowOptions window;
    window.headless = true;
    render = engine::installWindow(engine, window);
    console = std::make_unique<Console>(engine);
  }

  // One command; its answer must be exactly one line of JSON.
  Json run(std::string_view line) {
    const std::string text = console->execute(line);
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    Json answer = Json::parse(text, nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << "not JSON: " << text;
    return answer;
  }
  // The error of a command that must fail.
  std::string errorOf(std::string_view line) {
    const Json a = run(line);
    EXPECT_EQ(a.value("ok", true), false) << line << " -> " << a.dump();
    return a.value("error", std::string());
  }
  // A command that must succeed.
  Json ok(std::string_view line) {
    Json a = run(line);
    EXPECT_EQ(a.value("ok", false), true) << line << " -> " << a.dump();
    return a;
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  std::unique_ptr<Console> console;
};

// The game's scenes on that console, from a fresh start of the game's globals. The first-time
// guides count as seen unless a test is about them.
struct GameConsoleFixture : ConsoleFixture {
  enum class Guides { seen, unseen };

  explicit GameConsoleFixture(Guides guides = Guides::seen) {
    core::resetCommondata();
    core::resetG();
    scenes::registerScenes(engine);
    if (guides == Guides::seen)
      for (int i = 1; i <= 20; ++i) store().setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);
  }
  ~GameConsoleFixture() override {
    core::resetCommondata();
    core::resetG();
  }

  engine::SettingsStore& store() { return engine::StoreSystem::of(engine).settings(); }
  bool shown(const std::string& path) {
    const engine::GameObject* o = engine.scenes().find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // The aim from the firing slot at the centre of cell (row, col), in degrees.
  double angleAt(int row, int col) {
    const Json slot = ok("state")["slot"];
    const Json cell = ok("cell " + std::to_string(row) + " " + std::to_string(col));
    return std::atan2(cell["y"].get<double>() - slot["y"].get<double>(),
                      cell["x"].get<double>() - slot["x"].get<double>()) *
           180.0 / 3.14159265358979;
  }
};

}  // namespace automation::testing
