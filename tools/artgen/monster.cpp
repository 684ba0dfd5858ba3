// The monster's moods, one frame sequence per value of its "anim_tag": idle (0), tongue (1),
// wobble (2), impatient (3), happy (4), scared (5), dead (6).
#include "tools/artgen/art.h"
#include "tools/artgen/figures.h"

#include <cmath>
#include <functional>

namespace artgen {
namespace {

constexpr double kBox = 200;
constexpr double kGround = 186;
const double kPi = 3.14159265358979;

// Common starting pose; a mood overrides just the fields it needs.
MonsterPose base() {
  MonsterPose m;
  m.cx = 100;
  m.r = 64;
  m.cy = kGround - m.r * 0.98;
  m.brows = -0.35;
  return m;
}

struct Extras {
  double lift = 0;  // units above the ground
  int stars = 0;
  double starPhase = 0;
  double shadow = 1;
};

// Asks poseAt for one pose per frame index, with fresh Extras each time, so nothing carries over
// between frames.
void sequence(Output& out, const std::string& name, int frames,
              const std::function<MonsterPose(int, Extras&)>& poseAt) {
  for (int f = 0; f < frames; ++f) {
    Extras extras;
    MonsterPose m = poseAt(f, extras);
    Svg svg(kBox, kBox);
    softShadow(svg, 100, kGround + 2, 62 * (1 + m.squash), 9, 0.3 * extras.shadow);
    // Squash keeps the bottom on the ground.
    double ry = m.r * (1 - m.squash * 0.8);
    // Replaces whatever cy the mood returned, so height is changed through lift, not cy. With r =
    // 64 and no squash or lift, cy is 124.56.
    m.cy = kGround - ry * 0.96 - extras.lift;
    drawMonster(svg, m);
    // The stars circle on a flat ellipse above the head, outside the monster's group, so they
    // don't lean with it.
    for (int i = 0; i < extras.stars; ++i) {
      double a = rad(extras.starPhase + i * 360.0 / extras.stars);
      double x = 100 + 46 * std::cos(a), y = m.cy - ry * 0.95 + 10 * std::sin(a);
      svg.add(polygon(starPoints(x, y, 9, 4, 5), fillStroke(Colour::hex(0xFFE066), Colour::hex(0xa87400), 1.8)));
    }
    out.frame(name, f, svg);
  }
}

// Whole cycles loop smoothly because frame 0 continues from the last one. Passing 4 in an
// eight-frame sequence gives two cycles.
double wave(int f, int frames, double cycles = 1) { return std::sin(2 * kPi * cycles * f / frames); }

}  // namespace

void writeMonster(Output& out) {
  sequence(out, "monster_idle", 8, [](int f, Extras&) {
    MonsterPose m = base();
    m.squash = 0.035 * wave(f, 8);
    // Half a cycle keeps the gaze on one side: it drifts out to 0.5 at frame 4 and back.
    m.lookX = 0.5 * wave(f, 8, 0.5);
    if (f == 6) m.eyes = Eyes::Closed;
    return m;
  });
  sequence(out, "monster_tongue", 8, [](int f, Extras&) {
    MonsterPose m = base();
    // Indexed by frame, so the table must have as many entries as the sequence has frames; the
    // same holds for the tables further down.
    const double t[8] = {0, 0.5, 1, 1, 1, 1, 0.6, 0.1};
    m.mouth = Mouth::Tongue;
    m.tongue = t[f];
    m.eyes = (f >= 2 && f <= 5) ? Eyes::Happy : Eyes::Open;
    // Frames 2 to 5 lean 0, -4, 0 and 4 degrees, so the waggle begins from upright.
    m.lean = (f >= 2 && f <= 5) ? 4 * wave(f, 4) : 0;
    m.brows = 0.2;
    return m;
  });
  sequence(out, "monster_wobble", 8, [](int f, Extras&) {
    MonsterPose m = base();
    m.lean = 9 * wave(f, 8);
    m.lookX = -wave(f, 8);
    m.squash = 0.05 * std::fabs(wave(f, 8));
    m.mouth = Mouth::Small;
    // Clipping the wave at zero raises one arm at a time, from 20 to 50 degrees.
    m.armL = 20 + 30 * std::max(0.0, wave(f, 8));
    m.armR = 20 + 30 * std::max(0.0, -wave(f, 8));
    return m;
  });
  sequence(out, "monster_impatient", 8, [](int f, Extras& e) {
    MonsterPose m = base();
    m.eyes = Eyes::Narrow;
    m.mouth = Mouth::Teeth;
    m.brows = -1;
    m.lookX = (f < 4) ? -0.6 : 0.6;
    // Taps: a small hop every other frame.
    e.lift = (f % 2 == 1) ? 4 : 0;
    // Flattened on the ground and slightly stretched in the air.
    m.squash = (f % 2 == 0) ? 0.05 : -0.02;
    m.armL = m.armR = 45;
    return m;
  });
  sequence(out, "monster_happy", 8, [](int f, Extras& e) {
    MonsterPose m = base();
    const double hop[8] = {0, 10, 18, 10, 0, 10, 18, 10};
    const double sq[8] = {0.1, -0.04, -0.07, -0.04, 0.1, -0.04, -0.07, -0.04};
    e.lift = hop[f];
    // The shadow pales with height: a hop of 18 leaves 0.55 of its strength.
    e.shadow = 1 - hop[f] / 40;
    m.squash = sq[f];
    m.eyes = Eyes::Happy;
    m.mouth = Mouth::Grin;
    m.brows = 0.4;
    m.armL = m.armR = 70 + 20 * wave(f, 4);
    return m;
  });
  sequence(out, "monster_scared", 8, [](int f, Extras&) {
    MonsterPose m = base();
    m.eyes = Eyes::Wide;
    m.mouth = Mouth::Open;
    m.brows = 1;
    m.sweat = 1;
    m.lean = (f % 2 == 0) ? -3 : 3;
    m.lookX = (f % 4 < 2) ? -0.8 : 0.8;
    m.squash = -0.04;
    m.armL = m.armR = 80;
    return m;
  });
  sequence(out, "monster_dead", 8, [](int f, Extras& e) {
    MonsterPose m = base();
    // Overshoots to 0.2, then settles at 0.18.
    const double sq[8] = {-0.06, 0.05, 0.14, 0.2, 0.17, 0.18, 0.18, 0.18};
    m.squash = sq[f];
    m.eyes = (f == 0) ? Eyes::Wide : Eyes::Dizzy;
    m.mouth = (f == 0) ? Mouth::Open : Mouth::Tongue;
    // Slides out over three frames, to 0.27, 0.53 and then 0.8, where it stays.
    m.tongue = (f == 0) ? 0 : std::min(1.0, f / 3.0) * 0.8;
    m.brows = 0.6;
    m.lean = (f >= 2) ? 6 : 0;
    m.armL = m.armR = (f >= 2) ? -10 : 60;
    e.stars = (f >= 2) ? 3 : 0;
    // Three stars are 120 degrees apart, so at 40 degrees per frame the ring looks the same again
    // after three frames.
    e.starPhase = f * 40;
    return m;
  });
}

}  // namespace artgen
