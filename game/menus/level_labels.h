#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace menus {

// The level start panel's number: the chosen level, never past the last one.
class levelName : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> levelText;

  void start() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

// "Level N" of the chosen level, once.
class ShowLevel : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> levelText;
  int levelNumber = 0;

  void start() override;
};

// The level start panel's goal badge: the chosen level's goal type, as the play screen shows it.
class LevelGoalIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;

  void update() override;

 private:
  int shownLevel_ = 0;
};

}  // namespace menus
