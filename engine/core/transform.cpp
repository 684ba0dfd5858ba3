#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

namespace engine {
namespace {

Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float safeDivide(float a, float b) { return b != 0 ? a / b : 0; }

}  // namespace

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = rotateZ(local.scaled(localScale_), localRotation_) + localPosition_;
  return parent_ != nullptr ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
  p = rotateZ(p - localPosition_, -localRotation_);
  return {safeDivide(p.x, localScale_.x), safeDivide(p.y, localScale_.y), safeDivide(p.z, localScale_.z)};
}

Vec3 Transform::transformDirection(Vec3 local) const { return rotateZ(local, rotation()); }

Vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
}

float Transform::rotation() const { return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::setRotation(float worldDegrees) {
  localRotation_ = parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale().scaled(localScale_) : localScale_;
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
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->isChildOf(*this)) {
    log::error("cannot put '" + owner_->name() + "' under its own descendant '" + parent->gameObject().name() + "'");
    return;
  }
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  detachFromParent();
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(this);
    Scene& target = parent->gameObject().scene();
    if (&target != &owner_->scene()) target.adopt(*owner_);
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3{1, 1, 1};
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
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
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_ != nullptr) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
