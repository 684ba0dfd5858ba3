/*
 * On start and every update, sets the camera's y to floor plus half the view's height: with -660
 * and 700 that is 40.
 */
#include "scenes/play/camera_floor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace scenes {

void CameraFloor::follow() {
  const engine::Camera* camera = gameObject().getBehaviour<engine::Camera>();
  if (camera == nullptr || !camera->orthographic()) return;
  engine::Vec3 p = transform().position();
  const float y = floor + camera->orthographicSize();
  if (p.y == y) return;
  p.y = y;
  transform().setPosition(p);
}

}  // namespace scenes
