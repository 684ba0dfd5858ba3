/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the list from
 * which the main camera is chosen. The conversions share one scale, screen height over twice the
 * orthographic size, and take the eye from the object's transform. Picking goes from screen point
 * to ray to collider query. Cameras join the list in awake() and leave it in the destructor.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"
#include "engine/render/world_query.h"

namespace engine {

Vec2 Camera::screenSize() const { return screenOverride_ ? *screenOverride_ : engine::screenSize(); }

WorldView Camera::worldView() const {
  const Vec2 screen = screenSize();
  WorldView v;
  v.center = transform().position().xy();
  v.screenW = toPixels(screen.x);
  v.screenH = toPixels(screen.y);
  // A screen 1320 pixels high at size 660 gives 1 pixel per unit. The setter keeps the size at
  // 0.001 or more, so the divisor is not zero.
  v.pixelsPerUnit = screen.y / (2 * orthographicSize_);
  return v;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec2 screen = screenSize();
  const Vec3 eye = transform().position();
  const float ppu = screen.y / (2 * orthographicSize_);
  return {(world.x - eye.x) * ppu + screen.x * 0.5f, (world.y - eye.y) * ppu + screen.y * 0.5f, world.z - eye.z};
}

// Inverse of worldToScreenPoint: the offset from the screen's centre is scaled back to units, then
// the eye is added.
Vec3 Camera::screenToWorldPoint(Vec3 point) const {
  const Vec2 screen = screenSize();
  const Vec3 eye = transform().position();
  const float upp = 2 * orthographicSize_ / screen.y;
  return {(point.x - screen.x * 0.5f) * upp + eye.x, (point.y - screen.y * 0.5f) * upp + eye.y, eye.z + point.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const { return Ray{screenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

std::optional<RaycastHit> Camera::raycast(Vec2 screen) const {
  // Just x and y of the ray's origin are used, so depth plays no part in the query.
  return firstColliderAt(screenPointToRay(screen).origin.xy());
}

Bounds Camera::viewBounds() const { return worldView().visible(); }

namespace {

// Every live camera in the order made: a scene holds one or two, so asking for the main one
// need not walk every object.
std::vector<Camera*>& liveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

void Camera::awake() { liveCameras().push_back(this); }

// Removes the pointer before it dangles; a camera that never awoke is not listed, and the erase
// does nothing.
Camera::~Camera() { std::erase(liveCameras(), this); }

const std::vector<Camera*>& Camera::all() { return liveCameras(); }

Camera* Camera::main() {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return nullptr;
  const Scene& running = e->scenes().active();
  const Scene& persistent = e->scenes().persistent();
  Camera* first = nullptr;
  for (Camera* c : liveCameras()) {
    const GameObject& o = c->gameObject();
    const Scene& scene = o.scene();
    // Tested before the tag, so an inactive or destroyed main camera gives way to another one.
    if ((&scene != &running && &scene != &persistent) || o.isDestroyed() || !o.activeInHierarchy()) continue;
    if (o.compareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

}  // namespace engine
