#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class GameObject;

// Place of an object: local position, rotation (degrees about z) and scale relative to the
// parent. World values are derived through the parent chain and kept until this transform or
// one above it changes. Positions are world units.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);

  float rotation() const;  // world, degrees
  void setRotation(float worldDegrees);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);

  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 lossyScale() const;  // product of the scales up the chain

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when worldPositionStays, else keeps the local
  // values. A parent in another scene takes the object over into that scene. Refuses (with an
  // error) to make an object its own ancestor.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& root();

  Vec3 transformPoint(Vec3 local) const;                           // local -> world
  Vec3 inverseTransformPoint(Vec3 world) const;                    // world -> local
  Vec3 transformDirection(Vec3 local) const;                       // rotation only
  void translate(Vec3 delta) { setPosition(position() + delta); }  // world units

  GameObject& gameObject() const { return *owner_; }

  // Changes whenever the world values of this transform may have changed, so a cache of
  // anything derived from them (a renderer's bounds) knows when to look again.
  std::uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  void detachFromParent();
  // Drops the kept world values here and below. A dropped transform has all its descendants
  // dropped too (world values are only ever worked out parent first), so the walk stops there.
  void dropWorld();
  void refreshWorld() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable bool worldKept_ = false;
  mutable Vec3 worldPosition_{};
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
  std::uint64_t version_ = 0;
};

}  // namespace engine
