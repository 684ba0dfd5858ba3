#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace play {
class BubbleManager;
}

namespace outcome {

// The HUD's goal icon: once per level start it shows the icon of the level's goal type
// (none in time levels, which show the clock instead).
class target : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> saveTarget, topTarget, monsterTarget, monsterRotate;
  int currentGameType = 0;
  std::string targetString;
  bool isTimeType = false;
  engine::Ref<play::BubbleManager> BubleManager;

  void start() override;
  void update() override;
};

}  // namespace outcome
