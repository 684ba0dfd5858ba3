/*
 * Converts between local and world placement along the parent chain and maintains the tree links.
 * Setters change local values and call dropWorld; the world getters work the values out again on
 * demand and keep them. Working out a child also refreshes its parents, so a kept transform has
 * kept ancestors, and dropWorld relies on that to stop early.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Counterclockwise for positive degrees with y up: (1, 0) turned by 90 becomes about (0, 1). z
// passes through.
Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis becomes 0 instead of infinity or NaN.
float safeDivide(float a, float b) { return b != 0 ? a / b : 0; }

}  // namespace

// Scale, then rotate, then move, then the same for each parent. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = rotateZ(local.scaled(localScale_), localRotation_) + localPosition_;
  return parent_ != nullptr ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint in reverse, starting from the topmost parent: subtract position, rotate
// back, divide by scale.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
  p = rotateZ(p - localPosition_, -localRotation_);
  return {safeDivide(p.x, localScale_.x), safeDivide(p.y, localScale_.y), safeDivide(p.z, localScale_.z)};
}

Vec3 Transform::transformDirection(Vec3 local) const { return rotateZ(local, rotation()); }

void Transform::dropWorld() {
  if (!worldKept_) return;
  worldKept_ = false;
  // Rises only when kept values are dropped, so several changes between two reads count once.
  ++version_;
  owner_->notePlacement();
  for (Transform* c : children_) c->dropWorld();
}

void Transform::refreshWorld() const {
  // The same sums, in the same order, as walking the chain on every call.
  if (parent_ != nullptr) {
    worldPosition_ = parent_->transformPoint(localPosition_);
    worldRotation_ = parent_->rotation() + localRotation_;
    worldScale_ = parent_->lossyScale().scaled(localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldKept_ = true;
}

void Transform::setLocalPosition(Vec3 p) {
  // An unchanged value returns early, which spares the whole subtree a recalculation.
  if (p == localPosition_) return;
  localPosition_ = p;
  dropWorld();
}

void Transform::setLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  dropWorld();
}

void Transform::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  dropWorld();
}

Vec3 Transform::position() const {
  if (!worldKept_) refreshWorld();
  return worldPosition_;
}

void Transform::setPosition(Vec3 world) {
  setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  if (!worldKept_) refreshWorld();
  return worldRotation_;
}

void Transform::setRotation(float worldDegrees) {
  setLocalRotation(parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
  if (!worldKept_) refreshWorld();
  return worldScale_;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

void Transform::detachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  // A kept world value (and its descendants') was relative to the old parent.
  worldKept_ = true;
  dropWorld();
  owner_->hierarchyChanged();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // isChildOf is true for the transform itself, so this also refuses making it its own parent.
  if (parent != nullptr && parent->isChildOf(*this)) {
    log::error("cannot put '" + owner_->name() + "' under its own descendant '" + parent->gameObject().name() + "'");
    return;
  }
  // Read before detaching, while the old parent still contributes to them.
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  detachFromParent();
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(this);
    // Set so that dropWorld does not return early: the version must rise and the owner be told
    // even if nothing was kept.
    worldKept_ = true;
    dropWorld();
    owner_->hierarchyChanged();
    Scene& target = parent->gameObject().scene();
    // Done after linking, and it brings the whole subtree along.
    if (&target != &owner_->scene()) target.adopt(*owner_);
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    // World scale 6 under a parent scale of 2 gives local 3.
    Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3{1, 1, 1};
    setLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)});
  }
}

int Transform::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal: of four siblings three remain, so 0 to 3 are valid and 3 means
  // last. setAsLastSibling passes 4 and relies on this.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_ != nullptr) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
