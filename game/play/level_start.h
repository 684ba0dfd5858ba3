#pragma once

#include <string>

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"

namespace engine {
class GameObject;
}
namespace board {
class Bubble;
}
namespace levels {
class LevelData;
}
namespace rules {
class BoardFrame;
}

namespace play {

class BubbleManager;
class ControllerParts;
class ShooterScene;

// The start of the play scene and of each level attempt: the panels, the background, the effect
// list, the per-attempt reset, the level files, the field, the board build and the hand-over to
// the opening scroll and the character's opening.
class LevelStart {
 public:
  LevelStart(BubbleManager& owner, ControllerParts& parts, ShooterScene& slots)
      : owner_(owner), parts_(parts), slots_(slots) {}

  void playBgAndMusic();
  void InitPanel();
  void initEffect();
  void initData();
  void initTopNum();
  void LoadNextLevel();
  board::Bubble* GetOneBubbleAtPosition(engine::Vec3 position, board::BubbleType type);
  void setStarImage(int tag, bool var);
  void playbgMusic();

  // Background template of a level: "Prefabs/BG1" to "Prefabs/BG4".
  static std::string backgroundFor(int level);

 private:
  int buildBoard(const levels::LevelData& level, rules::BoardFrame& frame);
  void showGoalIcons(int type);
  void showLoadError(const std::string& problem);
  void leavePlay();

  BubbleManager& owner_;
  ControllerParts& parts_;
  ShooterScene& slots_;  // the shooter and next bubbles of the last attempt
};

}  // namespace play
