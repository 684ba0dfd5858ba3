// The shooter pup's frame sequences, named after the character's sprite-array fields.
#include "tools/artgen/art.h"
#include "tools/artgen/figures.h"

#include <cmath>
#include <functional>

namespace artgen {
namespace {

constexpr double kBox = 240;
const double kPi = 3.14159265358979;

// Blends the numbers listed here and takes the other fields, such as eyes and mouth, whole from
// one pose: a below t = 0.5, b from there on. A new numeric field must join the list or it will
// jump halfway.
PupPose lerp(const PupPose& a, const PupPose& b, double t) {
  PupPose p = t < 0.5 ? a : b;
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  p.bob = mix(a.bob, b.bob);
  p.squash = mix(a.squash, b.squash);
  p.lean = mix(a.lean, b.lean);
  p.headTilt = mix(a.headTilt, b.headTilt);
  p.headDx = mix(a.headDx, b.headDx);
  p.headDy = mix(a.headDy, b.headDy);
  p.earLift = mix(a.earLift, b.earLift);
  p.armL = mix(a.armL, b.armL);
  p.armR = mix(a.armR, b.armR);
  p.pawReachL = mix(a.pawReachL, b.pawReachL);
  p.pawReachR = mix(a.pawReachR, b.pawReachR);
  p.tail = mix(a.tail, b.tail);
  p.lookX = mix(a.lookX, b.lookX);
  p.lookY = mix(a.lookY, b.lookY);
  p.aura = mix(a.aura, b.aura);
  p.shadow = mix(a.shadow, b.shadow);
  return p;
}

Svg frame(const PupPose& p) {
  Svg svg(kBox, kBox);
  drawPup(svg, p);
  return svg;
}

// Asks poseAt for steps 0 to frames - 1. Several pose functions index fixed tables by step, so
// frames must not exceed their length.
void sequence(Output& out, const std::string& name, int frames, const std::function<PupPose(int)>& poseAt) {
  for (int i = 0; i < frames; ++i) out.frame(name, i, frame(poseAt(i)));
}

// The relaxed stance that the other poses are built from; a change here shifts all the sequences.
PupPose rest() {
  PupPose p;
  p.armL = 14;
  p.armR = 14;
  p.earLift = 0.25;
  return p;
}

// A throw: crouch, wind up away from the aim, push towards it on the fifth frame (the shot
// leaves on the fourth step), then follow through. dir -1 left, 0 up, 1 right.
PupPose throwPose(int f, int dir) {
  PupPose p = rest();
  // The tables cover steps 0 to 5 and are written for an aim to the right; s mirrors them. At step
  // 3 the lean is -8 for right, 8 for left and 0 for straight up.
  const double lean[6] = {0, 2, -5, -8, 9, 4};
  const double bob[6] = {0, 5, 2, 0, -6, -2};
  const double squash[6] = {0, 0.07, 0.02, -0.02, -0.06, 0};
  const double reach[6] = {0, 0, 0, 0, 12, 6};
  double s = dir == 0 ? 0 : dir;
  p.lean = lean[f] * s;
  // A straight-up throw has no lean to show the push, so its release hops higher, -12 instead of
  // -6.
  p.bob = bob[f] + (dir == 0 && f == 4 ? -6 : 0);
  p.squash = squash[f];
  p.headTilt = -p.lean * 0.6;
  p.lookX = (f >= 2) ? s * 0.9 : 0;
  p.lookY = (f >= 2) ? -0.8 : 0;
  p.earLift = (f == 4) ? 0.8 : 0.35;
  p.eyes = (f == 4) ? Eyes::Happy : Eyes::Open;
  p.mouth = (f == 4) ? Mouth::Open : (f == 5 ? Mouth::Grin : Mouth::Smile);
  p.tail = (f % 2 == 0) ? -8 : 10;
  // Throwing leg: wound back low, then flung up towards the aim.
  const double windUp[6] = {14, 30, 60, 80, 128, 112};
  const double straightUp[6] = {14, 40, 90, 118, 168, 150};
  // The right arm throws for up and right, the left arm for left. Arm angles are not multiplied by
  // s, since choosing the field already picks the side.
  if (dir >= 0) {
    p.armR = (dir == 0) ? straightUp[f] : windUp[f];
    p.pawReachR = reach[f];
    p.armL = (f == 4) ? 30 : 18;
  } else {
    p.armL = windUp[f];
    p.pawReachL = reach[f];
    p.armR = (f == 4) ? 30 : 18;
  }
  return p;
}

// Early returns split the steps: 0 to 5 wake, 6 to 13 wave, 14 to 19 clap and turn, 20 to 23
// settle. Each test checks only its upper bound, so their order matters.
PupPose opening(int f) {
  PupPose p = rest();
  if (f <= 5) {
    // Wakes from a curl, stretches up and lands.
    PupPose curl = rest();
    curl.bob = 6;
    curl.squash = 0.14;
    curl.eyes = Eyes::Closed;
    curl.mouth = Mouth::Small;
    curl.earLift = 0;
    curl.armL = curl.armR = 4;
    curl.headDy = 12;
    curl.shadow = 1.2;
    PupPose stretch = rest();
    stretch.bob = -16;
    stretch.squash = -0.12;
    stretch.armL = stretch.armR = 150;
    stretch.eyes = Eyes::Closed;
    stretch.mouth = Mouth::Open;
    stretch.earLift = 0.9;
    stretch.shadow = 0.7;
    PupPose land = rest();
    land.squash = 0.1;
    land.bob = 4;
    land.eyes = Eyes::Open;
    land.mouth = Mouth::Grin;
    const double t[6] = {0, 0.25, 0.55, 0.85, 1.0, 0};
    // At step 1 the bob is 6 + (-16 - 6) * 0.25 = 0.5. The mouth opens at step 2, where t passes
    // 0.5; both poses have closed eyes, so they stay shut.
    if (f < 4) return lerp(curl, stretch, t[f]);
    if (f == 4) {
      PupPose s = stretch;
      s.eyes = Eyes::Open;
      s.mouth = Mouth::Grin;
      return s;
    }
    return land;
  }
  if (f <= 13) {
    // Waves hello.
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.earLift = 0.6;
    p.armR = (f % 2 == 0) ? 132 : 164;
    p.pawReachR = 4;
    p.headTilt = (f % 2 == 0) ? -6 : -2;
    p.tail = (f % 2 == 0) ? -14 : 14;
    p.bob = (f % 2 == 0) ? 0 : -3;
    return p;
  }
  if (f <= 19) {
    // Claps twice and turns to the cannon; the first bubble arrives on the nineteenth step.
    bool together = (f == 15 || f == 17);
    p.armL = together ? 58 : 40;
    p.armR = together ? 58 : 40;
    p.pawReachL = p.pawReachR = together ? -8 : -4;
    p.eyes = together ? Eyes::Happy : Eyes::Open;
    p.mouth = Mouth::Grin;
    p.earLift = 0.7;
    p.bob = together ? -4 : 0;
    p.tail = (f % 2 == 0) ? -14 : 14;
    if (f >= 18) {
      p.lookX = 0.9;
      p.lookY = -0.5;
      p.headTilt = 6;
      p.eyes = Eyes::Open;
      p.mouth = Mouth::Smile;
    }
    return p;
  }
  // Settles into the idle pose.
  PupPose from = p;
  // These repeat the look, tilt, arms and ears of step 19, so the settling starts without a jump
  // in them.
  from.lookX = 0.9;
  from.lookY = -0.5;
  from.headTilt = 6;
  from.armL = from.armR = 40;
  from.earLift = 0.7;
  // Steps 20 to 23 give t = 0.25, 0.5, 0.75 and 1, so the sequence ends on rest(), which is also
  // step 0 of idleBreath.
  return lerp(from, rest(), (f - 19) / 4.0);
}

// One sine drives a breath per loop, with the tail at twice the rate. Both are back at 0 when f
// would reach frames, so the loop closes; with 8 steps the blink falls on step 5.
PupPose idleBreath(int f, int frames) {
  PupPose p = rest();
  double s = std::sin(2 * kPi * f / frames);
  p.squash = 0.025 * s;
  p.bob = 1.5 * s;
  p.tail = 14 * std::sin(4 * kPi * f / frames);
  p.headTilt = 2 * s;
  if (f == frames - 3) p.eyes = Eyes::Closed;
  return p;
}

// Glances to one side and then the other from ten-entry tables. The blink comes just before the
// gaze crosses the middle, and the tongue shows at the two ear peaks.
PupPose idleLook(int f) {
  PupPose p = rest();
  const double look[10] = {0, -0.6, -1, -1, -0.4, 0.4, 1, 1, 0.5, 0};
  const double tilt[10] = {0, -4, -8, -8, -3, 3, 8, 8, 4, 0};
  const double ear[10] = {0.25, 0.3, 0.45, 0.7, 0.4, 0.3, 0.45, 0.7, 0.4, 0.25};
  p.lookX = look[f];
  p.headTilt = tilt[f];
  p.earLift = ear[f];
  p.tail = (f % 2 == 0) ? -6 : 6;
  if (f == 4) p.eyes = Eyes::Closed;
  if (f == 3 || f == 7) p.mouth = Mouth::Tongue;
  return p;
}

// Two hops, the second lower: negative bob is up, with peaks of -20 at step 4 and -12 at step 9.
// The largest squash marks the crouch at step 1 and the landing at step 7.
PupPose win(int f) {
  PupPose p = rest();
  const double hop[12] = {0, 6, -8, -16, -20, -16, -8, 4, -6, -12, -6, 0};
  const double sq[12] = {0, 0.12, -0.04, -0.06, -0.06, -0.05, -0.02, 0.12, -0.03, -0.05, -0.02, 0.02};
  p.bob = hop[f];
  p.squash = sq[f];
  p.armL = p.armR = (f == 0 || f == 1 || f == 7) ? 120 : 158;
  p.pawReachL = p.pawReachR = 4;
  p.eyes = Eyes::Happy;
  p.mouth = (f % 4 < 2) ? Mouth::Grin : Mouth::Tongue;
  p.earLift = (hop[f] < -8) ? 1.0 : 0.6;
  p.tail = (f % 2 == 0) ? -18 : 18;
  p.headTilt = (f % 4 < 2) ? -6 : 6;
  // The shadow shrinks as the pup rises: a hop of -20 gives 0.75.
  p.shadow = 1 + hop[f] / 80;
  p.sparkles = 5;
  p.sparklePhase = f * 12;
  return p;
}

// Droops over six steps and then holds. t is 0.5 at step 3, where lerp also switches to the sad
// face, and min stops the blend from overshooting after step 6.
PupPose failed(int f) {
  PupPose p = rest();
  double t = std::min(1.0, f / 6.0);
  PupPose sad = rest();
  sad.eyes = Eyes::Sad;
  sad.mouth = Mouth::Frown;
  sad.earLift = 0;
  sad.headDy = 8;
  sad.headTilt = -8;
  sad.armL = sad.armR = 4;
  sad.squash = 0.06;
  sad.bob = 4;
  sad.tail = 26;
  sad.lookY = 0.8;
  p = lerp(rest(), sad, t);
  if (f >= 3) {
    p.eyes = Eyes::Sad;
    p.mouth = Mouth::Frown;
  }
  // A sigh near the end.
  if (f == 8 || f == 9) {
    p.squash = 0.08;
    p.bob = 5;
    p.eyes = Eyes::Closed;
  }
  return p;
}

// The aura swings between 0.5 and 1 once per loop. Arms and tail alternate by parity, so frames
// must be even for the swap to carry across the repeat.
PupPose fiveBattle(int f, int frames) {
  PupPose p = rest();
  double s = std::sin(2 * kPi * f / frames);
  p.aura = 0.75 + 0.25 * s;
  p.eyes = Eyes::Sparkle;
  p.mouth = Mouth::Grin;
  p.earLift = 0.95;
  p.armL = (f % 2 == 0) ? 150 : 118;
  p.armR = (f % 2 == 0) ? 118 : 150;
  p.bob = -3 - 3 * std::fabs(s);
  p.squash = -0.03;
  p.tail = (f % 2 == 0) ? -20 : 20;
  p.sparkles = 4;
  p.sparklePhase = f * 360.0 / frames / 4;
  return p;
}

}  // namespace

// The counts belong to the pose functions: opening settles fully at step 23, and the tables hold
// 6, 10 or 12 entries. Each 8 appears twice, as length and as loop period, and the two must agree.
void writePup(Output& out) {
  sequence(out, "shoot_begin", 24, opening);
  sequence(out, "shoot_left", 6, [](int f) { return throwPose(f, -1); });
  sequence(out, "shoot_middle", 6, [](int f) { return throwPose(f, 0); });
  sequence(out, "shoot_right", 6, [](int f) { return throwPose(f, 1); });
  sequence(out, "shoot_idle_1", 8, [](int f) { return idleBreath(f, 8); });
  sequence(out, "shoot_idle_2", 10, idleLook);
  sequence(out, "shoot_win", 12, win);
  sequence(out, "shoot_faild", 12, failed);
  sequence(out, "shoot_fivebattle", 8, [](int f) { return fiveBattle(f, 8); });
}

}  // namespace artgen
