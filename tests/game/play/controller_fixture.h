#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/effects/sprite_animation.h"
#include "game/levels/levels.h"
#include "game/play/bubble_manager.h"
#include "game/tutorial/endanim.h"

namespace play::testing_support {

// A play scene as small as the controller allows, on a 480 x 800 offscreen screen whose camera
// shows 792 x 1320 world units: the controller with its grid, the two slots, the cannon, the
// aim-line holder, the character, the goal panel with its close, the load-error panel, and
// the templates of a bubble, a dot, a marker and the trail. Levels are served from `levels`.
class ControllerFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;
  const engine::Vec3 slot{0, -520, 0};

  struct LevelText {
    std::string board;
    std::string shots;
  };

  ControllerFixture() : engine(engine::Engine::Options{}) {
    core::resetCommondata();
    core::resetG();
    board::Bubble::_lastOne = board::Bubble::_lastTwo = board::BubbleType::None;
    engine::WindowOptions options;
    options.headless = true;
    options.width = 480;
    options.height = 800;
    options.minAspect = 0;
    options.maxAspect = 0;
    render = engine::installWindow(engine, options);
  }
  ~ControllerFixture() override {
    core::resetCommondata();
    core::resetG();
  }

  engine::Scene& scene() { return engine.scenes().active(); }

  void addTemplates() {
    engine::Templates& t = engine.templates();
    t.add("ball", [](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& o = s.createObject("bubble");
      o.setTag("ball");
      o.addBehaviour<engine::SpriteRenderer>();
      o.addBehaviour<board::Bubble>();
      return o;
    });
    for (const char* plain : {"LineQiu", "tuowei", "baiquan", "SavaAnimation_dogbone"})
      t.add(plain, [plain](engine::Scene& s) -> engine::GameObject& { return s.createObject(plain); });
  }

  // The scene up to the controller; its start (the level build) runs in the first frame.
  void build(int level, const LevelText& text, bool guidePanel = false) {
    addTemplates();
    core::Commondata.level_number = level;
    levels[level] = text;
    levels::Levels::Instance()->setTextSource([this](std::string_view name) -> std::optional<std::string> {
      for (const auto& [number, files] : levels) {
        if (name == levels::Levels::levelResourceName(number)) return files.board;
        if (name == levels::Levels::shootResourceName(number)) return files.shots;
      }
      return std::nullopt;
    });

    engine::GameObject& cameraObject = scene().createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    camera = &cameraObject.addBehaviour<engine::Camera>();

    engine::GameObject& canvas = scene().createObject("Canvas");
    goalPanel = &scene().createObject("GameTargetPanel", &canvas.transform());
    goalPanel->addBehaviour<tutorial::endanim>();
    for (int i = 1; i <= 5; ++i) scene().createObject("traget" + std::to_string(i), &goalPanel->transform());
    errorPanel = &scene().createObject("Panel_load_error", &canvas.transform());
    errorText = &scene().createObject("Text", &errorPanel->transform()).addBehaviour<engine::Label>();
    backButton = &scene().createObject("Button_back", &errorPanel->transform()).addBehaviour<engine::Button>();
    errorPanel->setActive(false);
    if (guidePanel) {
      guide = &scene().createObject("Panel_Guide", &canvas.transform());
      guide->setActive(false);
    }

    engine::GameObject& character = scene().createObject("Plane_animation");
    animation = &character.addBehaviour<effects::Sprite_Animation>();
    animation->shoot_begin.resize(20);
    for (auto* frames : {&animation->shoot_left, &animation->shoot_middle, &animation->shoot_right,
                         &animation->shoot_idle_1, &animation->shoot_idle_2})
      frames->resize(6);

    engine::GameObject& controller = scene().createObject("Controller");
    controller.addBehaviour<board::BubbleGrid>();
    manager = &controller.addBehaviour<BubbleManager>();
    manager->ball_parent = &scene().createObject("ball_parent");
    manager->bullend = &object("bullend", slot);
    manager->bullbegin = &object("bullbegin", {-150, -560, 0});
    manager->shoot_point = &object("shoot_point", {0, -580, 0});
    manager->cannon = &object("cannon", {});
    manager->lineMesh = &object("lineMesh", slot);
    manager->ShootBallNumber = &scene().createObject("ShootBallNumber").addBehaviour<engine::Label>();
  }

  engine::GameObject& object(const char* name, engine::Vec3 at) {
    engine::GameObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    return o;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  // Frames until a release would fire, at most `seconds`.
  bool settle(float seconds = 10) {
    for (float t = 0; t < seconds; t += kDt) {
      if (manager->aimingOpen()) return true;
      engine.frame(kDt);
    }
    return manager->aimingOpen();
  }
  // The goal panel's animation has ended.
  void closeGoalPanel() { goalPanel->sendMessage("closeAnimation"); }

  // Screen pixels of a finger 400 units from the firing slot along `angle`.
  engine::Vec2 fingerAt(float angle) const {
    const float a = angle * 0.017453292f;
    const engine::Vec3 world = slot + engine::Vec3{400 * std::cos(a), 400 * std::sin(a), 0};
    const engine::Vec3 screen = camera->worldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void touch(engine::TouchPhase phase, engine::Vec2 at) {
    render->input().injectTouch(phase, at.x, at.y);
    engine.frame(kDt);
  }
  // A finger put down at that aim and lifted.
  void release(float angle) {
    touch(engine::TouchPhase::Began, fingerAt(angle));
    touch(engine::TouchPhase::Ended, fingerAt(angle));
  }
  // Release, then frames until the next shooter may fire (or `seconds` pass).
  bool shoot(float angle, float seconds = 10) {
    release(angle);
    for (float t = 0; t < 1 && !manager->state()._fired; t += kDt) engine.frame(kDt);
    return settle(seconds);
  }

  int ballObjects() { return static_cast<int>(scene().findAllWithTag("ball").size()); }
  board::BubbleGrid& grid() { return manager->bubbleGrid(); }
  engine::Vec3 cell(int row, int col) const {
    return board::Misc::IndexToPosition(manager->boundRect(), {row, col}, -1);
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
  std::map<int, LevelText> levels;
  BubbleManager* manager = nullptr;
  effects::Sprite_Animation* animation = nullptr;
  engine::GameObject* goalPanel = nullptr;
  engine::GameObject* errorPanel = nullptr;
  engine::GameObject* guide = nullptr;
  engine::Label* errorText = nullptr;
  engine::Button* backButton = nullptr;
};

// Board text: one line per row, tokens separated by spaces.
inline std::string rows(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace play::testing_support
