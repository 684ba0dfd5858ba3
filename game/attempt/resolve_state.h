#pragma once

#include <string>
#include <vector>
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/attempt/shot_report.h"

namespace engine {
class GameObject;
}

namespace attempt {

// The controller's resolution fields, for one level attempt. The level start zeroes
// Target_current_number and isCleanBall.
struct ResolveState {
  int Target_current_number = 0;  // goal progress: empty top cells, animals saved, cores dropped
  bool isCleanBall = false;       // the next removal ends with the clean effect
  engine::Vec3 cleanEffect, saveEnd;
  engine::Ref<engine::GameObject> saveAni;  // the last rescue animation
  std::vector<engine::Vec3> path_savedog = std::vector<engine::Vec3>(2);
  std::vector<engine::Ref<engine::GameObject>> onScreenParticles;
  std::vector<std::string> ParticleExamples;  // effect template names; index = G effect constant
  std::string SavaAnimation = "SavaAnimation", SavaAnimation_dogbone = "SavaAnimation_dogbone";
  ShotReport report;  // the points of the last resolution, until the feedback shows them
};

}  // namespace attempt
