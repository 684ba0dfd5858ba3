#pragma once
// The map's characters: the pup (the same cheerful pup as beside the cannon, drawn to the
// same model), the owl and the bees.
#include "tools/uiartgen/svg.h"

namespace uiartgen {

enum class PupEyes { Open, Closed, Happy, Sad };
enum class PupMouth { Smile, Open, Frown, Tongue };

struct PupFace {
  PupEyes eyes = PupEyes::Open;
  PupMouth mouth = PupMouth::Smile;
  double tilt = 0;  // degrees
  double earLift = 0.25;
  double lookX = 0, lookY = 0;
};

// The head alone, skull radius r.
void pupHead(Svg& s, double cx, double cy, double r, const PupFace& face);
// The whole pup sitting, in a 240 x 240 box (feet near y = 222); wave raises its right paw.
void pupSitting(Svg& s, const PupFace& face, bool wave = false);

struct OwlPose {
  double wing = 0;   // degrees the wings are raised, 0 folded
  double bob = 0;    // units up
  double tilt = 0;   // head tilt, degrees
  double lookX = 0;  // pupils, -1..1
  double lid = 0;    // 0 open .. 1 closed
};
void owl(Svg& s, double cx, double cy, double size, const OwlPose& pose);

// One bee; wing 0..1 from down to up.
void bee(Svg& s, double cx, double cy, double size, double wing, double turnDeg);

}  // namespace uiartgen
