/*
 * Builds and moves the dots that show the aim. initLineArray() fills three parallel lists, the
 * stream dots and two rebound dots for each, and lineOfBull() starts the stream along the holder,
 * whose rotation gives the direction. After each trace ResetLineArrayPoint() and hide() switch and
 * scale the dots by the walls and the last trace point, and startRebound() sends a pair off along
 * the reflected path. Tweens report back by message name through the owner's game object, which
 * calls complete() and the two completeline methods.
 */
#include "game/play/aim_line.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/core/g.h"
#include "game/effects/qiuqiusprite.h"
#include "game/play/bubble_manager.h"
#include "game/play/controller_parts.h"

namespace play {

namespace {

constexpr float kSpacing = 80;       // between dots, in the holder's units
constexpr float kDotSeconds = 0.3f;  // one spacing of the stream
constexpr float kRadiansPerDegree = 0.017453292f;

// Gives null for an index out of range as well as for a dot that is gone, and the helpers below
// accept null. A message without a usable index arrives as -1 and so has no effect.
engine::GameObject* at(const std::vector<engine::Ref<engine::GameObject>>& dots, int i) {
  return i >= 0 && i < static_cast<int>(dots.size()) ? dots[static_cast<std::size_t>(i)].get() : nullptr;
}

void setOn(engine::GameObject* dot, bool on) {
  if (dot != nullptr) dot->setActive(on);
}

void look(engine::GameObject* dot, board::BubbleType kind) {
  if (dot == nullptr) return;
  if (auto* sprite = dot->getBehaviour<effects::qiuqiusprite>()) sprite->ChangegameSprite(kind);
}

void stopTweens(engine::GameObject* dot) {
  if (dot != nullptr) engine::stopTweens(*dot);
}

int dotCount(const attempt::PlayFields& f) { return static_cast<int>(f.linearray.size()); }

}  // namespace

void AimLine::setScale(engine::GameObject* dot, float s) const {
  if (dot != nullptr) dot->transform().setLocalScale({s, s, s});
}

// Keeps one radius from each wall, the same limit at which AimTrace reflects, so a dot outside it
// is past the bounce.
bool AimLine::insideWalls(float x) const {
  const board::LBRect& rect = parts_.level._boundRect;
  return x >= rect.left() + core::G.radius && x <= rect.right() - core::G.radius;
}

// The 0 for "no trace" could also be a real height, so callers test current_line_point themselves.
float AimLine::lastPointY() const {
  const attempt::LevelState& s = parts_.level;
  const int last = s.current_line_point - 1;
  if (last < 0 || last >= static_cast<int>(s.linearray_position.size())) return 0;
  return s.linearray_position[static_cast<std::size_t>(last)].y;
}

void AimLine::initLineArray() {
  attempt::PlayFields& f = parts_.fields;
  // Existing dots are kept, so a repeated call neither adds dots nor restarts the stream.
  if (!f.linearray.empty()) return;
  attempt::LevelState& s = parts_.level;
  engine::Transform* holder = owner_.lineMesh ? &owner_.lineMesh->transform() : nullptr;
  engine::Templates& templates = owner_.engine().templates();
  auto make = [&]() -> engine::Ref<engine::GameObject> {
    engine::GameObject* dot =
        templates.instantiate(owner_.LineQiu, holder ? holder->position() : engine::Vec3{}, holder);
    if (dot != nullptr) dot->setActive(false);
    return dot;
  };
  s.linearray_position.clear();
  // An entry is pushed even when no dot could be made, so that index i means the same dot in all
  // the lists and the flag lists can be indexed along with them.
  for (int i = 0; i < s.linepoint_numner; ++i) {
    f.linearray.push_back(make());
    s.linearray_position.push_back(f.linearray.back() ? f.linearray.back()->transform().position() : engine::Vec3{});
    f.linearray_middle.push_back(make());
    f.linearray_end.push_back(make());
    // True holds a rebound back: startRebound() is called only when both flags are false.
    // ResetLineArrayPoint() clears both while the stream dot is inside the walls, so a pair starts
    // once per crossing and not in every frame.
    f.linearray_middle_bool.push_back(true);
    f.linearray_end_bool.push_back(true);
  }
  lineOfBull();
}

void AimLine::lineOfBull() {
  attempt::PlayFields& f = parts_.fields;
  const int n = dotCount(f);
  const engine::Vec3 origin = owner_.lineMesh ? owner_.lineMesh->transform().position() : engine::Vec3{};
  for (int i = 0; i < n; ++i) {
    engine::GameObject* dot = at(f.linearray, i);
    if (dot == nullptr) continue;
    dot->transform().setPosition(origin + engine::Vec3{0, kSpacing * static_cast<float>(i), 0});
    // The times differ by one kDotSeconds per dot, so the dots finish one by one, the last first:
    // of 25 dots, dot 24 is done after 0.3 and dot 0 after 7.5. That stagger is what spaces the
    // dots once complete() sends each off again from the holder.
    engine::moveTo(*dot, {.y = static_cast<float>(n - 1) * kSpacing,
                          .time = static_cast<float>(n - i) * kDotSeconds,
                          .easetype = "linear",
                          .islocal = true,
                          .oncomplete = "complete",
                          .oncompleteparams = i,
                          .oncompletetarget = owner_.gameObject().ref()});
  }
}

// Called when dot s ends its first run. It starts again at the holder and from then on loops
// without further messages.
void AimLine::complete(int s) {
  attempt::PlayFields& f = parts_.fields;
  engine::GameObject* dot = at(f.linearray, s);
  if (dot == nullptr) return;
  if (owner_.lineMesh) dot->transform().setPosition(owner_.lineMesh->transform().position());
  const int n = dotCount(f);
  // n spacings in n times kDotSeconds, for 25 dots 2000 units in 7.5, is exactly 80 per 0.3. Dots
  // restarted 0.3 apart therefore stay one spacing apart.
  engine::moveTo(*dot, {.y = static_cast<float>(n) * kSpacing,
                        .time = static_cast<float>(n) * kDotSeconds,
                        .easetype = "linear",
                        .looptype = engine::LoopType::loop,
                        .islocal = true});
}

// Sends the pair of dot i from the place where the dot crossed the wall. The index must be in
// range, since the flag lists are indexed without a check.
void AimLine::startRebound(int i) {
  attempt::PlayFields& f = parts_.fields;
  engine::GameObject* dot = at(f.linearray, i);
  engine::GameObject* middle = at(f.linearray_middle, i);
  engine::GameObject* end = at(f.linearray_end, i);
  // Set at once so that the same crossing does not start the pair again in the next frame.
  f.linearray_middle_bool[static_cast<std::size_t>(i)] = true;
  f.linearray_end_bool[static_cast<std::size_t>(i)] = true;
  if (dot != nullptr && middle != nullptr && end != nullptr) {
    const engine::Vec3 world = dot->transform().position();
    middle->transform().setPosition(world);
    end->transform().setPosition(world);
    middle->setActive(true);
    end->setActive(true);
    const engine::Vec3 local = dot->transform().localPosition();
    // Undoes the mirrored angle that ResetLineArrayPoint() uses for the right wall, so both places
    // must see the same isRight.
    const float sign = parts_.level.isRight ? -1.0f : 1.0f;
    const engine::Vec3 first{local.x + sign * f.xPoint, local.y + f.yPoint, 0};
    const engine::Vec3 second{local.x + sign * f.x1Point, local.y + f.y1Point, 0};
    engine::moveTo(*middle, {.position = first,
                             .time = kDotSeconds,
                             .easetype = "linear",
                             .islocal = true,
                             .oncomplete = "completelineMiddle",
                             .oncompleteparams = i,
                             .oncompletetarget = owner_.gameObject().ref()});
    // The end dot passes the middle dot's target and goes one spacing further in the same time, so
    // the two arrive together, 80 and 160 units from the bounce.
    engine::moveTo(*end, {.time = kDotSeconds,
                          .easetype = "linear",
                          .islocal = true,
                          .oncomplete = "completelineEnd",
                          .oncompleteparams = i,
                          .oncompletetarget = owner_.gameObject().ref(),
                          .path = {first, second},
                          .movetopath = false});
  }
  // Only one rebound pair shows at a time.
  const int n = dotCount(f);
  for (int j = 0; j < n; ++j) {
    if (j == i) continue;
    for (engine::GameObject* other : {at(f.linearray_middle, j), at(f.linearray_end, j)}) {
      setOn(other, false);
      stopTweens(other);
    }
  }
}

// Expects a fresh trace. When the finger gives no angle, the old rotation and rebound offsets stay
// and the dots are still updated against the trace.
void AimLine::ResetLineArrayPoint(engine::Vec2 f) {
  attempt::PlayFields& fields = parts_.fields;
  attempt::LevelState& s = parts_.level;
  if (const std::optional<float> angle = parts_.input.angleFor(f)) {
    s._shootingAngle = *angle;
    if (owner_.lineMesh) owner_.lineMesh->transform().setRotation(*angle - 90);
    const float theta = *angle;
    fields.angleOfLine = 2 * theta;
    // The holder is itself turned by theta - 90, so the reflected direction 180 - theta becomes
    // 270 - 2 * theta in its local space. For the right wall the mirror image is taken and
    // startRebound() negates x: an aim of 60 gives turn 30, xPoint 69.3 and yPoint 40, so the
    // first target lies at (-69.3, 40) from the dot.
    const float turn = s.isRight ? 2 * theta - 90 : 270 - 2 * theta;
    fields.xPoint = std::cos(turn * kRadiansPerDegree) * kSpacing;
    fields.yPoint = std::sin(turn * kRadiansPerDegree) * kSpacing;
    fields.x1Point = 2 * fields.xPoint;
    fields.y1Point = 2 * fields.yPoint;
  }
  const float S = lastPointY();
  const bool traced = s.current_line_point > 0;
  const int n = dotCount(fields);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* dot = at(fields.linearray, i);
    if (dot == nullptr) continue;
    setScale(dot, 1);
    dot->setActive(true);
    const engine::Vec3 p = dot->transform().position();
    // Height can stand for distance along the path because a trace climbs at every step, bounces
    // included: a dot above the last point is past the end.
    if (traced && p.y > S) {
      setScale(dot, 0);
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    // Back inside the walls the pair is hidden and both flags are cleared, which readies the dot
    // for its next crossing.
    if (insideWalls(p.x)) {
      setOn(at(fields.linearray_middle, i), false);
      setOn(at(fields.linearray_end, i), false);
      fields.linearray_middle_bool[k] = false;
      fields.linearray_end_bool[k] = false;
      continue;
    }
    engine::GameObject* end = at(fields.linearray_end, i);
    setScale(end, 1);
    if (traced && end != nullptr && end->transform().position().y > S) setScale(end, 0);
    if (!fields.linearray_middle_bool[k] && !fields.linearray_end_bool[k]) startRebound(i);
    // Hidden by scale alone, since the dot has to travel on to come round again.
    setScale(dot, 0);
  }
}

// Fits the visible line to the last trace: dots past its end or beyond a wall shrink to nothing,
// the others get full size. With no trace points, as after ClearLingArrayPoint(), it returns at
// once.
void AimLine::hide() {
  attempt::PlayFields& f = parts_.fields;
  if (parts_.level.current_line_point <= 0) return;
  const float S = lastPointY();
  const int n = dotCount(f);
  const std::optional<board::BubbleType> kind = slots_.kindIn(ShooterSlot::Shooter);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* dot = at(f.linearray, i);
    if (dot == nullptr) continue;
    const engine::Vec3 p = dot->transform().position();
    if (p.y > S) {
      setScale(dot, 0);
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    if (insideWalls(p.x)) {
      setScale(dot, 1);
      f.linearray_middle_bool[k] = false;
      continue;
    }
    engine::GameObject* middle = at(f.linearray_middle, i);
    engine::GameObject* end = at(f.linearray_end, i);
    setScale(end, 1);
    setScale(middle, 1);
    if (end != nullptr && end->transform().position().y > S) setScale(end, 0);
    if (!f.linearray_middle_bool[k] && !f.linearray_end_bool[k]) {
      // The pair takes the shooter's look just before it starts; with an empty slot it keeps the
      // one it had.
      if (kind) {
        look(middle, *kind);
        look(end, *kind);
      }
      startRebound(i);
    }
    setScale(dot, 0);
  }
}

// Switches on the stream dots only; the rebound dots get the look here but are activated by
// startRebound(). With no shooter kind the dots keep their old look.
void AimLine::LineBegin() {
  attempt::PlayFields& f = parts_.fields;
  const std::optional<board::BubbleType> kind = slots_.kindIn(ShooterSlot::Shooter);
  const int n = dotCount(f);
  for (int i = 0; i < n; ++i) {
    setOn(at(f.linearray, i), true);
    if (!kind) continue;
    look(at(f.linearray, i), *kind);
    look(at(f.linearray_middle, i), *kind);
    look(at(f.linearray_end, i), *kind);
  }
}

void AimLine::lineLook(board::BubbleType kind) {
  attempt::PlayFields& f = parts_.fields;
  const int n = dotCount(f);
  for (int i = 0; i < n; ++i) {
    look(at(f.linearray, i), kind);
    look(at(f.linearray_middle, i), kind);
    look(at(f.linearray_end, i), kind);
  }
}

// Returns dots and flags to their state after initLineArray() and drops the trace result. The
// stream tweens are left alone, because nothing in the touch handling would start them again; the
// partners' tweens are stopped, as each rebound starts its own.
void AimLine::ClearLingArrayPoint() {
  attempt::PlayFields& f = parts_.fields;
  const int n = dotCount(f);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* dot = at(f.linearray, i);
    setScale(dot, 0);
    setOn(dot, false);
    for (engine::GameObject* partner : {at(f.linearray_middle, i), at(f.linearray_end, i)}) {
      setOn(partner, false);
      stopTweens(partner);
    }
    f.linearray_middle_bool[static_cast<std::size_t>(i)] = true;
    f.linearray_end_bool[static_cast<std::size_t>(i)] = true;
  }
  parts_.level.isRight = false;
  parts_.level.current_line_point = 0;
}

// Hides the middle dot at its target. The flags stay set, so the pair does not start again until
// the stream dot has been inside the walls.
void AimLine::completelineMiddle(int i) { setOn(at(parts_.fields.linearray_middle, i), false); }

void AimLine::completelineEnd(int i) { setOn(at(parts_.fields.linearray_end, i), false); }

}  // namespace play
