#include "game/effects/fall_effect.h"

#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/board/g.h"
#include "game/board/singleton.h"

namespace effects {

void FallEffect::start() {
  // Off the board's parent, so a scroll starting under it does not drag it along.
  transform().setParent(nullptr, true);
  engine::Rigidbody& body = engine::ensureRigidbody(gameObject());
  rigid = &body;
  body.setKinematic(false);
  body.setGravityScale(60);
  body.setFreezeRotation(false);
  const int push = engine().random().range(-500, 500);
  body.setVelocity(body.velocity() + engine::Vec2(static_cast<float>(push), 0));
  engine::ensureCircleCollider(gameObject());
}

const engine::Camera* FallEffect::mainCamera() const {
  // Shared by every falling bubble and kept while it lives: finding the camera is a walk over
  // the whole scene, far too dear for each of a few hundred bubbles each frame. Without one,
  // it is looked for again once a second of this engine run's time.
  static engine::Ref<engine::Camera> camera;
  static std::uint64_t run = 0;
  static float nextLook = 0;
  if (const engine::Camera* kept = camera.get()) return kept;
  const float now = engine().time().time();
  if (const std::uint64_t thisRun = board::detail::engineRun(engine()); thisRun != run) {
    run = thisRun;
    nextLook = now;
  }
  if (now < nextLook) return nullptr;
  nextLook = now + 1;
  camera = engine::Camera::main();
  return camera.get();
}

void FallEffect::update() {
  // Below the screen is judged against the view of the main camera: once the bubble's top edge
  // (its centre plus a bubble radius, scaled) is under the view's bottom it can never be seen
  // again, since it only falls faster. Without a camera nothing is on screen to leave.
  const engine::Camera* camera = mainCamera();
  if (camera == nullptr || gameObject().isDestroyed()) return;
  const float top = transform().position().y + board::G.radius * std::abs(transform().lossyScale().y);
  if (top < camera->viewBounds().min.y) engine::Destroy(gameObject());
}

}  // namespace effects
