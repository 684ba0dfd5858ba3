/*
 * Builds animation clips from keyed tracks and plays them on an object and its children. The
 * builder methods add one time-ordered track or event each and return the clip for chaining.
 * Numeric values of all kinds travel in a Color, so one interpolation serves positions, angles and
 * colours. ClipPlayer keeps the running time: advance fires the events passed since the last call,
 * then has the clip sample its tracks. Event handlers may change the player in the middle of this,
 * so it checks its clip after firing.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Blends linearly between the two keys around t and holds the end values outside them. Keys must
// be sorted. With 10 at time 0 and 20 at time 2, t = 0.5 gives f = 0.25 and a value of 12.5.
Color valueAt(const std::vector<Keyframe>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float f = span > 0 ? (t - lo->time) / span : 1;
  const Color a = lo->value, b = hi->value;
  return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}

void setColor(GameObject& target, Color c, bool alphaOnly) {
  // An alpha track carries its value in the r channel, as rotation() packs it; the target's own
  // colour is kept.
  auto apply = [&](Color old) { return alphaOnly ? Color{old.r, old.g, old.b, c.r} : c; };
  if (auto* s = target.getBehaviour<SpriteRenderer>()) s->setColor(apply(s->color()));
  if (auto* t = target.getBehaviour<TextMesh>()) t->setColor(apply(t->color()));
  for (Graphic* g : target.getBehaviours<Graphic>()) g->color = apply(g->color);
}

// Stable, so keys with the same time keep the order in which they were given.
std::vector<Keyframe> sorted(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return keys;
}

}  // namespace

AnimationClip& AnimationClip::position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  AnimationTrack t{std::move(path), AnimatedProperty::LocalPosition, {}, {}};
  for (auto [time, v] : keys) {
    t.keys.push_back({time, {v.x, v.y, v.z, 0}});
    grow(time);
  }
  t.keys = sorted(std::move(t.keys));
  tracks.push_back(std::move(t));
  return *this;
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  position(std::move(path), std::move(keys));
  // The track just added is the last one; only its property differs from a position track.
  tracks.back().property = AnimatedProperty::LocalScale;
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<std::pair<float, float>> keys) {
  AnimationTrack t{std::move(path), AnimatedProperty::LocalRotation, {}, {}};
  for (auto [time, v] : keys) {
    t.keys.push_back({time, {v, 0, 0, 0}});
    grow(time);
  }
  t.keys = sorted(std::move(t.keys));
  tracks.push_back(std::move(t));
  return *this;
}

AnimationClip& AnimationClip::alpha(std::string path, std::vector<std::pair<float, float>> keys) {
  rotation(std::move(path), std::move(keys));
  tracks.back().property = AnimatedProperty::Alpha;
  return *this;
}

AnimationClip& AnimationClip::color(std::string path, std::vector<std::pair<float, Color>> keys) {
  AnimationTrack t{std::move(path), AnimatedProperty::Color, {}, {}};
  for (auto [time, v] : keys) {
    t.keys.push_back({time, v});
    grow(time);
  }
  t.keys = sorted(std::move(t.keys));
  tracks.push_back(std::move(t));
  return *this;
}

AnimationClip& AnimationClip::active(std::string path, std::vector<std::pair<float, bool>> keys) {
  AnimationTrack t{std::move(path), AnimatedProperty::Active, {}, {}};
  for (auto [time, on] : keys) {
    t.keys.push_back({time, {on ? 1.0f : 0.0f, 0, 0, 0}});
    grow(time);
  }
  t.keys = sorted(std::move(t.keys));
  tracks.push_back(std::move(t));
  return *this;
}

AnimationClip& AnimationClip::sprites(std::string path, const std::vector<Sprite>& frames, float framesPerSecond) {
  AnimationTrack t{std::move(path), AnimatedProperty::Sprite, {}, {}};
  const float step = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
  // Four frames at 10 per second start at 0, 0.1, 0.2 and 0.3; grow below gets 0.4, so the last
  // frame has its full share of time. A rate of zero or less puts them all at 0.
  for (std::size_t i = 0; i < frames.size(); ++i) t.sprites.emplace_back(float(i) * step, frames[i]);
  grow(float(frames.size()) * step);
  tracks.push_back(std::move(t));
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string functionName, MessageArg argument) {
  AnimationEvent e{time, std::move(functionName), std::move(argument)};
  // Inserts behind events of the same time, so those fire in the order they were added.
  auto at =
      std::upper_bound(events.begin(), events.end(), time, [](float v, const AnimationEvent& x) { return v < x.time; });
  events.insert(at, std::move(e));
  grow(time);
  return *this;
}

// Maps running time to a time within the clip. For PingPong with length 2, t = 3 is one second
// into the way back and gives 4 - 3 = 1.
float AnimationClip::wrap(float t) const {
  if (length <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop: return std::fmod(t, length);
    case WrapMode::PingPong: {
      const float m = std::fmod(t, 2 * length);
      return m <= length ? m : 2 * length - m;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::min(t, length);
  }
  return t;
}

void AnimationClip::sample(GameObject& root, float t) const {
  for (const AnimationTrack& track : tracks) {
    GameObject* target = track.path.empty() ? &root : root.findPath(track.path);
    // A path that leads to no object skips its track; the other tracks still play.
    if (target == nullptr) continue;
    Transform& tr = target->transform();
    const Color v = valueAt(track.keys, t);
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        // Without keys valueAt returns a default colour, which must not overwrite the property.
        if (!track.keys.empty()) tr.setLocalPosition({v.r, v.g, v.b});
        break;
      case AnimatedProperty::LocalScale:
        if (!track.keys.empty()) tr.setLocalScale({v.r, v.g, v.b});
        break;
      case AnimatedProperty::LocalRotation:
        if (!track.keys.empty()) tr.setLocalRotation(v.r);
        break;
      case AnimatedProperty::Color:
        if (!track.keys.empty()) setColor(*target, v, false);
        break;
      case AnimatedProperty::Alpha:
        if (!track.keys.empty()) setColor(*target, v, true);
        break;
      case AnimatedProperty::Active: {
        if (track.keys.empty()) break;
        // Steps, not blends: the last key at or before t decides.
        auto hi = std::upper_bound(track.keys.begin(), track.keys.end(), t,
                                   [](float x, const Keyframe& k) { return x < k.time; });
        const Keyframe& k = hi == track.keys.begin() ? track.keys.front() : *(hi - 1);
        target->setActive(k.value.r > 0.5f);
        break;
      }
      case AnimatedProperty::Sprite: {
        if (track.sprites.empty()) break;
        auto hi = std::upper_bound(track.sprites.begin(), track.sprites.end(), t,
                                   [](float x, const std::pair<float, Sprite>& k) { return x < k.first; });
        // Frames switch without blending: the last one started by t shows, or the first one if t
        // is earlier than all.
        const Sprite& s = (hi == track.sprites.begin() ? track.sprites.front() : *(hi - 1)).second;
        if (auto* r = target->getBehaviour<SpriteRenderer>()) r->setSprite(s);
        if (auto* img = target->getBehaviour<Image>()) img->sprite = s;
        break;
      }
    }
  }
}

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip, GameObject& root) {
  clip_ = std::move(clip);
  time_ = 0;
  // Makes the first advance include events at time 0, which the open start of the range would
  // miss.
  firstStep_ = true;
  if (clip_) clip_->sample(root, 0);
}

float ClipPlayer::normalizedTime() const {
  if (!clip_ || clip_->length <= 0) return 1;
  return time_ / clip_->length;
}

void ClipPlayer::fireEvents(float from, float to, bool includeFrom, GameObject& root) {
  // Copied: a handler may stop or restart this very clip.
  const auto clip = clip_;
  for (const AnimationEvent& e : clip->events) {
    // The range leaves out its start and includes its end, so an event exactly on the border of
    // two steps fires once, in the earlier step.
    const bool after = includeFrom ? e.time >= from : e.time > from;
    if (after && e.time <= to) root.sendMessage(e.functionName, e.argument);
  }
}

bool ClipPlayer::advance(float dt, GameObject& root) {
  if (!clip_) return false;
  // This copy keeps the clip alive while handlers run and shows afterwards whether the player
  // still holds the same one.
  const auto clip = clip_;
  const float length = clip->length;
  const float before = time_;
  time_ += std::max(dt, 0.0f);
  const bool first = firstStep_;
  firstStep_ = false;
  if (clip->wrapMode == WrapMode::Loop && length > 0) {
    // Every pass over the end fires the events of the rest of the pass and of the next one.
    float from = before;
    bool includeFrom = first;
    int guard = 0;
    // With length 1, a step of 0.5 from 0.8 reaches 1.3: events after 0.8 up to 1 fire, then those
    // from 0 to 0.3, both included. The guard limits the passes made in one call.
    while (time_ >= length && guard++ < 1000) {
      fireEvents(from, length, includeFrom, root);
      if (clip_ != clip) return clip_ != nullptr;
      time_ -= length;
      from = 0;
      includeFrom = true;
    }
    fireEvents(from, time_, includeFrom, root);
    // A handler stopped the clip or started another, so this one must no longer pose the object.
    if (clip_ != clip) return clip_ != nullptr;
    clip->sample(root, time_);
    return true;
  }
  const bool ends = clip->wrapMode == WrapMode::Once && time_ >= length;
  const float local = clip->wrap(time_);
  // Both ends are held at the clip's length: a ClampForever clip past its end gets an empty range
  // and does not repeat its final events.
  if (clip->wrapMode != WrapMode::PingPong) fireEvents(std::min(before, length), std::min(time_, length), first, root);
  else fireEvents(clip->wrap(before), local, first, root);
  if (clip_ != clip) return clip_ != nullptr;
  clip->sample(root, local);
  // The final pose is applied before the clip is let go, so a Once clip leaves the object at its
  // end position.
  if (ends) {
    clip_.reset();
    return false;
  }
  return true;
}

}  // namespace engine
