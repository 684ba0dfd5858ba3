#pragma once

#include "engine/core/behaviour.h"

namespace scenes {

// Keeps the bottom of the view on the ground line however tall the view is, so the cannon and
// the pup stand where they were placed and every bit of extra height goes above the board,
// below the HUD. Runs after the camera's fit on the same object.
class CameraFloor : public engine::Behaviour {
 public:
  float floor = -660;  // world y of the view's bottom edge

  void start() override { follow(); }
  void update() override { follow(); }

 private:
  void follow();
};

}  // namespace scenes
