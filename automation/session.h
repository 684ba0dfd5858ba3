#pragma once

#include <memory>

#include "automation/level_files.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace automation {

// What the console keeps between commands: the engine it drives, its own finger and the level
// files it serves.
struct Session {
  explicit Session(engine::Engine& e) : engine(e) {}

  static constexpr float kFrameTime = 1.0f / 60.0f;

  // n frames of 1/60 s; stops early if the game asked to quit (its window was closed).
  // Returns the number run.
  long long frames(long long n);
  // After a scene load was asked for: frames until it has taken place, then one more so the
  // new scene's behaviours have started (the play scene loads its level there). False if the
  // load never came.
  bool finishSceneLoad();
  // The input that the console feeds; a CommandError if the game has no screen to feed.
  engine::Input& input();

  engine::Engine& engine;
  bool quit = false;
  bool realTime = false;    // frames keep the game's own pace, for a person watching
  bool fingerDown = false;  // the console's finger, between "touch began"/"aim" and its end
  engine::Vec2 fingerAt;    // where it is
  std::shared_ptr<LevelFiles> levelFiles = std::make_shared<LevelFiles>();
};

}  // namespace automation
