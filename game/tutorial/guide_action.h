#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace play {
class BubbleManager;
}

namespace tutorial {

// On the first level's finger panel: the finger and its glow pulse, and the first shot may
// start only once the pointer has been over the cannon's touch zone.
class GuideAction : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> fingerTouch;  // "Guider"
  engine::Ref<engine::GameObject> panelBack;    // "PanelBack"
  engine::Ref<engine::GameObject> controller;
  engine::Ref<play::BubbleManager> manager;
  float dl = 0;  // seconds since the last pulse
  bool isSmall = false;

  void start() override;
  void update() override;
  void fixedUpdate() override;
};

}  // namespace tutorial
