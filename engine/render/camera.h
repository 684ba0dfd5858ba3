#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/render/draw_context.h"

namespace engine {

class Collider;

// A ray from the camera into the scene. Orthographic: straight ahead (+z) from a screen point.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

// What a ray from the camera hit first.
struct RaycastHit {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  std::string tag;
  Vec3 point;
};

// Orthographic camera: orthographicSize is half the height of the view in world units, and the
// width follows the screen's aspect. It looks along +z, so it sits at a lower z than what it
// shows. Screen points are pixels from the bottom left of the view; z of a screen point is the
// distance in front of the camera.
class Camera : public Behaviour {
 public:
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool o) { orthographic_ = o; }
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size > 0.001f ? size : 0.001f; }
  // Kept for screens that fit a perspective camera; drawing is always orthographic.
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { background_ = c; }

  // The screen in pixels this camera maps to: the game's view, unless set (tests, tools).
  Vec2 screenSize() const;
  void setScreenSize(std::optional<Vec2> pixels) { screenOverride_ = pixels; }

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Ray screenPointToRay(Vec2 screen) const;
  // The first collider under a screen point, with its object's tag. Needs engine/physics;
  // nothing without it.
  std::optional<RaycastHit> raycast(Vec2 screen) const;
  // The world rectangle in view.
  Bounds viewBounds() const;
  WorldView worldView() const;

  // The camera of the object tagged "MainCamera", else the first camera, of those active in
  // the running or the persistent scene; null if none. Cheap enough to ask every frame.
  static Camera* main();
  // Every camera alive, of any scene, in the order made.
  static const std::vector<Camera*>& all();

  void awake() override;
  ~Camera() override;

 private:
  bool orthographic_ = true;
  float orthographicSize_ = 660;
  float fieldOfView_ = 60;
  Color background_{0.1f, 0.12f, 0.16f, 1};
  std::optional<Vec2> screenOverride_;
};

}  // namespace engine
