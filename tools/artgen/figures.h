#pragma once

// The two characters, drawn from a handful of pose numbers so frame sequences stay on model.

#include "tools/artgen/shapes.h"

namespace artgen {

enum class Eyes { Open, Closed, Happy, Sad, Wide, Dizzy, Sparkle, Narrow };
enum class Mouth { Smile, Open, Grin, Frown, Small, Tongue, Flat, Teeth };

// The pup's head: r is the skull radius; tilt in degrees; ears lift 0 (floppy) to 1 (perked).
struct HeadPose {
  double cx = 0, cy = 0, r = 40;
  double tilt = 0;
  double earLift = 0.2;
  double lookX = 0, lookY = 0;  // pupils, -1..1
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  bool blush = true;
};
void drawPupHead(Svg& svg, const HeadPose& pose);

// The whole pup sitting beside the cannon, in a 240 x 240 box (feet near y = 222).
struct PupPose {
  double bob = 0;       // body up (negative) or down, units
  double squash = 0;    // -0.2 stretched .. 0.2 squashed
  double lean = 0;      // degrees, whole body about the feet
  double headTilt = 0;  // degrees
  double headDx = 0, headDy = 0;
  double earLift = 0.2;
  double armL = 20, armR = 20;          // front legs, degrees from hanging down, raised towards the outside
  double pawReachL = 0, pawReachR = 0;  // longer arm, units
  double tail = 0;                      // degrees
  double lookX = 0, lookY = 0;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double aura = 0;    // 0..1 golden glow (five-combo)
  double shadow = 1;  // opacity factor of the ground shadow
  int sparkles = 0;   // little stars around the head
  double sparklePhase = 0;
};
void drawPup(Svg& svg, const PupPose& pose);

// The monster blob: centre, radius, squash (0 round; positive wide and low).
struct MonsterPose {
  double cx = 0, cy = 0, r = 60;
  double squash = 0;
  double lean = 0;  // degrees
  double lookX = 0, lookY = 0;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Flat;
  double brows = 0;           // -1 grumpy (inner ends down) .. 1 worried (inner ends up)
  double tongue = 0;          // 0..1 how far the tongue is out
  double armL = 0, armR = 0;  // little arms, degrees raised
  double sweat = 0;           // 0..1
  bool sleepy = false;
  Colour body = Colour::hex(0x8E6CCF);
};
void drawMonster(Svg& svg, const MonsterPose& pose);

}  // namespace artgen
