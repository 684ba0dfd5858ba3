/*
 * Animates the position, scale and rotation of game objects over time. The public calls pack their
 * settings into a Tween through add(); update() then advances each one, calls begin() once its
 * delay is over to fix the start and end values, apply() to write the current value, and
 * finishPass() at the end of each pass. Messages and actions can call back into this class during
 * the walk, so while updating_ is set new tweens wait in added_ and stopped ones are only marked
 * done. Removal and merging happen after the walk.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Frame times add up in floats; a pass that is this close to its end has ended.
constexpr double kTimeTolerance = 1e-6;

// Shortest signed turn from a to b, in degrees.
float shortestTurn(float from, float to) {
  // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives
  // -340, then +20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// A smooth curve through the points (the first and last are doubled control points).
Vec3 curvePoint(const std::vector<Vec3>& pts, float t) {
  // Each section uses four neighbouring points, so there must be at least four. The clamp puts t =
  // 1 at the end of the last section, with u = 1, rather than in one past it.
  int sections = static_cast<int>(pts.size()) - 3;
  int current = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
  float u = t * static_cast<float>(sections) - static_cast<float>(current);
  const Vec3& a = pts[static_cast<std::size_t>(current)];
  const Vec3& b = pts[static_cast<std::size_t>(current) + 1];
  const Vec3& c = pts[static_cast<std::size_t>(current) + 2];
  const Vec3& d = pts[static_cast<std::size_t>(current) + 3];
  // A Catmull-Rom section: u = 0 gives b and u = 1 gives c, while a and d only shape the bend.
  return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) * 0.5f;
}

float curveLength(const std::vector<Vec3>& pts) {
  // The length is the sum of 64 straight chords, an approximation that cuts corners slightly.
  constexpr int kSamples = 64;
  float length = 0;
  Vec3 previous = curvePoint(pts, 0);
  for (int i = 1; i <= kSamples; ++i) {
    Vec3 p = curvePoint(pts, static_cast<float>(i) / kSamples);
    length += (p - previous).length();
    previous = p;
  }
  return length;
}

Vec3 withAxes(Vec3 v, const TweenSettings& s) {
  if (s.x) v.x = *s.x;
  if (s.y) v.y = *s.y;
  if (s.z) v.z = *s.z;
  return v;
}

}  // namespace

// Only records the request; start and end values are read later in begin(). During an update the
// tween goes to added_, since growing tweens_ could move its elements and break the reference
// update() holds.
TweenId Tweens::add(Kind kind, GameObject& object, TweenSettings settings, bool relative, bool fromTween) {
  Tween t;
  t.id = nextId_++;
  t.kind = kind;
  t.target = Ref<GameObject>(&object);
  // Looked up once here, before the settings are moved away, so an unknown name is logged once per
  // tween and not every frame.
  t.ease = easingOrLinear(settings.easetype);
  t.relative = relative;
  t.fromTween = fromTween;
  t.settings = std::move(settings);
  (updating_ ? added_ : tweens_).push_back(std::move(t));
  return nextId_ - 1;
}

// The two flags passed to add() are relative and fromTween: the By forms treat the values as
// changes, and moveFrom swaps the two ends.
TweenId Tweens::moveTo(GameObject& o, TweenSettings s) { return add(Kind::move, o, std::move(s), false, false); }
TweenId Tweens::moveBy(GameObject& o, TweenSettings s) { return add(Kind::move, o, std::move(s), true, false); }
TweenId Tweens::moveFrom(GameObject& o, TweenSettings s) { return add(Kind::move, o, std::move(s), false, true); }
TweenId Tweens::scaleTo(GameObject& o, TweenSettings s) { return add(Kind::scale, o, std::move(s), false, false); }
TweenId Tweens::scaleBy(GameObject& o, TweenSettings s) { return add(Kind::scale, o, std::move(s), true, false); }
TweenId Tweens::rotateTo(GameObject& o, TweenSettings s) { return add(Kind::rotate, o, std::move(s), false, false); }
TweenId Tweens::rotateBy(GameObject& o, TweenSettings s) { return add(Kind::rotate, o, std::move(s), true, false); }

TweenId Tweens::moveLinear(GameObject& o, Vec3 target, float time, bool islocal, std::string_view oncomplete) {
  TweenSettings s;
  s.position = target;
  s.time = time;
  s.easetype = "linear";
  s.islocal = islocal;
  s.oncomplete = std::string(oncomplete);
  return moveTo(o, std::move(s));
}

// Runs on the first update after the delay, so the tween starts from wherever the object is by
// then. Only tweens that have already started are replaced; one still in its delay survives and
// replaces this one when it begins. A replaced tween is marked done without passing through
// finishPass(), so it sends no completion message.
void Tweens::begin(Tween& t) {
  t.started = true;
  GameObject& o = *t.target;
  Transform& tr = o.transform();
  const TweenSettings& s = t.settings;
  t.duration = s.time;
  // A new tween of a kind replaces the running ones of that kind on the object.
  for (auto* list : {&tweens_, &added_})
    for (Tween& other : *list)
      if (&other != &t && !other.done && other.started && other.kind == t.kind && other.target == t.target)
        other.done = true;

  float distance = 0;
  switch (t.kind) {
    case Kind::move: {
      Vec3 current = s.islocal ? tr.localPosition() : tr.position();
      if (!s.path.empty()) {
        std::vector<Vec3> route;
        if (s.movetopath) route.push_back(current);
        route.insert(route.end(), s.path.begin(), s.path.end());
        // A route of one point is doubled, because the end points below are worked out from two
        // neighbours.
        if (route.size() == 1) route.push_back(route.front());
        t.points.clear();
        // The curve does not pass through its outermost points, so an extra one is mirrored beyond
        // each end: a route starting 0, 10 gets -10 in front.
        t.points.push_back(route[0] + (route[0] - route[1]));
        t.points.insert(t.points.end(), route.begin(), route.end());
        t.points.push_back(route.back() + (route.back() - route[route.size() - 2]));
        t.from = route.front();
        t.to = route.back();
        distance = curveLength(t.points);
      } else {
        // Single axes override the vector. From (1, 2, 0) with only y = 5, the absolute target is
        // (1, 5, 0) and the relative one (1, 7, 0).
        Vec3 target =
            t.relative ? current + withAxes(s.position.value_or(Vec3{}), s) : withAxes(s.position.value_or(current), s);
        t.from = current;
        t.to = target;
        // The object jumps to the given place and travels back to where it stood.
        if (t.fromTween) std::swap(t.from, t.to);
        distance = (t.to - t.from).length();
      }
      break;
    }
    case Kind::scale: {
      Vec3 current = tr.localScale();
      t.from = current;
      // Axes left unset keep the factor 1 when relative and the current scale otherwise.
      t.to = t.relative ? current.scaled(withAxes(s.scale.value_or(Vec3{1, 1, 1}), s))
                        : withAxes(s.scale.value_or(current), s);
      distance = (t.to - t.from).length();
      break;
    }
    case Kind::rotate: {
      float current = s.islocal ? tr.localRotation() : tr.rotation();
      // rotation takes precedence over z; with neither set, the angle stays as it is.
      float amount = s.rotation.value_or(s.z.value_or(t.relative ? 0.0f : current));
      t.from = {0, 0, current};
      // An absolute goal is reached the short way round, so 350 to 10 ends at 370. A relative
      // amount is kept whole, so 720 makes two full turns.
      t.to = {0, 0, t.relative ? current + amount : current + shortestTurn(current, amount)};
      distance = std::abs(t.to.z - t.from.z);
      break;
    }
  }
  // A distance of 6 at speed 2 takes 3 seconds. No distance gives a duration of 0, which update()
  // finishes at once; a speed of zero or less leaves time in force.
  if (s.speed && *s.speed > 0) t.duration = distance / *s.speed;
  if (!s.onstart.empty()) {
    // The start message goes to oncompletetarget too, when one is set.
    GameObject* receiver = s.oncompletetarget ? s.oncompletetarget.get() : &o;
    receiver->sendMessage(s.onstart, s.onstartparams);
  }
}

void Tweens::apply(Tween& t, float eased) {
  GameObject* o = t.target.get();
  if (o == nullptr) return;
  Transform& tr = o->transform();
  const TweenSettings& s = t.settings;
  switch (t.kind) {
    case Kind::move: {
      Vec3 p = t.points.empty() ? lerp(t.from, t.to, eased) : curvePoint(t.points, eased);
      if (s.orienttopath && !t.points.empty()) {
        // Looks slightly further along the curve for the heading. At the very end both points
        // coincide, so the length test below skips the turn and the last angle stays.
        Vec3 ahead = curvePoint(t.points, std::min(eased + 0.05f, 1.0f));
        Vec3 dir = ahead - p;
        if (dir.sqrLength() > 1e-8f) {
          float want = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
          float have = s.islocal ? tr.localRotation() : tr.rotation();
          // Closes a share of the remaining angle each frame: a 0.02 s frame with looktime 0.1
          // turns a fifth of what is left. Without looktime the object turns at once.
          float share = s.looktime > 0 ? std::min(1.0f, time_.deltaTime() / s.looktime) : 1.0f;
          float angle = have + shortestTurn(have, want) * share;
          if (s.islocal) tr.setLocalRotation(angle);
          else tr.setRotation(angle);
        }
      }
      if (s.islocal) tr.setLocalPosition(p);
      else tr.setPosition(p);
      break;
    }
    case Kind::scale: tr.setLocalScale(lerp(t.from, t.to, eased)); break;
    case Kind::rotate: {
      float a = lerp(t.from.z, t.to.z, eased);
      if (s.islocal) tr.setLocalRotation(a);
      else tr.setRotation(a);
      break;
    }
  }
}

void Tweens::finishPass(Tween& t) {
  const TweenSettings& s = t.settings;
  // A duration of zero ends the tween whatever its loop type, since its passes would use up no
  // time.
  if (s.looptype == LoopType::none || t.duration <= 0) {
    apply(t, t.ease(1.0f) == 0 ? 0.0f : 1.0f);  // "punch" ends where it started
    t.done = true;
  } else if (s.looptype == LoopType::loop) {
    // Lands exactly on the end; the tween stays alive and update() carries on from the start.
    apply(t, 1.0f);
  } else {
    apply(t, t.reversed ? 0.0f : 1.0f);
    // From the next pass on, update() runs the curve backwards.
    t.reversed = !t.reversed;
  }
  if (!s.oncomplete.empty()) {
    // Sent after every pass, so a looping tween sends it repeatedly. The receiver may have been
    // destroyed, hence the null test.
    GameObject* receiver = s.oncompletetarget ? s.oncompletetarget.get() : t.target.get();
    if (receiver != nullptr) receiver->sendMessage(s.oncomplete, s.oncompleteparams);
  }
  if (s.oncompleteaction) {
    std::function<void()> action = s.oncompleteaction;  // the tween may be gone after the call
    // A standard exception from the action is logged here so that it does not cut update() short,
    // which would leave updating_ set and the cleanup undone.
    try {
      action();
    } catch (const std::exception& e) {
      log::error(std::string("tween completion failed: ") + e.what());
    }
  }
}

void Tweens::update() {
  updating_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The callbacks may stop tweens (marking them done) or add new ones (to added_), but
    // never reshape tweens_ while we walk it.
    Tween& t = tweens_[i];
    // Paused tweens gather no time, so a resumed one continues where it was, even within its
    // delay.
    if (t.done || t.paused) continue;
    if (!t.target) {
      t.done = true;
      continue;
    }
    double step = t.settings.ignoretimescale ? time_.unscaledDeltaTime() : time_.deltaTime();
    t.elapsed += step;
    if (t.elapsed + kTimeTolerance < t.settings.delay) continue;
    if (!t.started) {
      begin(t);
      // The start message may have stopped this tween.
      if (t.done) continue;
    }
    // Time beyond the delay counts towards the pass: a delay of 0.5 with 0.52 elapsed starts 0.02
    // in.
    double run = std::max(0.0, t.elapsed - t.settings.delay);
    if (t.duration <= 0 || (t.settings.looptype == LoopType::none && run + kTimeTolerance >= t.duration)) {
      finishPass(t);
      continue;
    }
    // Whole passes that ended this frame; the remainder carries into the next pass.
    int passes = 0;
    // With a duration of 0.04 and run 0.1, two passes end and 0.02 remains, so u is 0.5. The cap
    // bounds the work when the duration is tiny.
    while (run + kTimeTolerance >= t.duration && !t.done && passes++ < 1000) {
      finishPass(t);
      // Reduced along with run, so the delay stays counted as served and is not waited for again.
      t.elapsed -= t.duration;
      run = std::max(0.0, run - t.duration);
    }
    // A completion callback may have stopped the tween or destroyed its object.
    if (t.done || !t.target) continue;
    float u = static_cast<float>(run / t.duration);
    // Time is reversed rather than the curve, so the way back retraces the way out.
    apply(t, t.ease(t.reversed ? 1.0f - u : u));
  }
  updating_ = false;
  // Erasing has to wait until the walk is over. Tweens added meanwhile join afterwards and first
  // advance in the next update; any stopped while queued are dropped there.
  std::erase_if(tweens_, [](const Tween& t) { return t.done; });
  for (Tween& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

void Tweens::stop(GameObject& object) {
  Ref<GameObject> ref(&object);
  for (auto* list : {&tweens_, &added_})
    for (Tween& t : *list)
      if (t.target == ref) t.done = true;
  // During an update the marks are enough; erasing then would shift elements under the loop in
  // update().
  if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

// Only marks the tween; the next update() removes it, and the counts ignore it until then.
void Tweens::stop(TweenId id) {
  for (auto* list : {&tweens_, &added_})
    for (Tween& t : *list)
      if (t.id == id) t.done = true;
}

void Tweens::stopByName(GameObject& object, std::string_view name) {
  Ref<GameObject> ref(&object);
  for (auto* list : {&tweens_, &added_})
    for (Tween& t : *list)
      if (t.target == ref && t.settings.name == name) t.done = true;
}

// Affects the tweens the object has now; one added later runs normally.
void Tweens::pause(GameObject& object) {
  Ref<GameObject> ref(&object);
  for (auto* list : {&tweens_, &added_})
    for (Tween& t : *list)
      if (t.target == ref) t.paused = true;
}

void Tweens::resume(GameObject& object) {
  Ref<GameObject> ref(&object);
  for (auto* list : {&tweens_, &added_})
    for (Tween& t : *list)
      if (t.target == ref) t.paused = false;
}

std::size_t Tweens::count(const GameObject& object) const {
  // The cast only serves to build a Ref for comparison; the object is not changed.
  Ref<GameObject> ref(const_cast<GameObject*>(&object));
  std::size_t n = 0;
  for (auto* list : {&tweens_, &added_})
    for (const Tween& t : *list)
      if (!t.done && t.target == ref) ++n;
  return n;
}

// Includes waiting and paused tweens, but not those whose object is gone.
std::size_t Tweens::count() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &added_})
    for (const Tween& t : *list)
      if (!t.done && t.target) ++n;
  return n;
}

// True during the delay and while paused as well; false for an id that is in neither list.
bool Tweens::isRunning(TweenId id) const {
  for (auto* list : {&tweens_, &added_})
    for (const Tween& t : *list)
      if (t.id == id) return !t.done && static_cast<bool>(t.target);
  return false;
}

// These shortcuts reach the tweens of the engine that runs the object's scene, so the object must
// belong to one.
TweenId moveTo(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().moveTo(o, std::move(s)); }
TweenId moveBy(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().moveBy(o, std::move(s)); }
TweenId moveFrom(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().moveFrom(o, std::move(s)); }
TweenId scaleTo(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().scaleTo(o, std::move(s)); }
TweenId scaleBy(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().scaleBy(o, std::move(s)); }
TweenId rotateTo(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().rotateTo(o, std::move(s)); }
TweenId rotateBy(GameObject& o, TweenSettings s) { return o.scene().engine().tweens().rotateBy(o, std::move(s)); }
TweenId moveLinear(GameObject& o, Vec3 target, float time, bool islocal, std::string_view oncomplete) {
  return o.scene().engine().tweens().moveLinear(o, target, time, islocal, oncomplete);
}
void stopTweens(GameObject& o) { o.scene().engine().tweens().stop(o); }

}  // namespace engine
