#pragma once

// 2D physics on Box2D 2.4.
//
// Queries for the camera ray and other picking (world units):
//   engine::physics::overlapPoint(Vec2 point)        -> Collider* (null if none); the collider
//       nearest the camera (lowest z) among all whose shape contains the point, triggers too.
//   engine::physics::overlapPointAll(Vec2 point)     -> std::vector<Collider*>, nearest first.
//   engine::physics::raycast(origin, direction, maxDistance = infinity)
//                                                    -> std::optional<physics::RayHit>: the
//       first collider along a 2D ray (a ray that starts inside a shape does not hit it).
// A collider's object and tag: collider->gameObject(), collider->gameObject().tag().
//
// Units: world units inside the game, metres (world units / 100) inside Box2D. Bodies have
// mass 1; gravity is -9.81 x gravity scale world units/s^2. Contacts and triggers that begin
// during a step are delivered after it, to the enabled behaviours of both objects
// (Behaviour::onCollisionEnter / onTriggerEnter), so handlers may add, change or remove
// bodies freely.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collision.h"

class b2World;

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct PhysicsHost;
}

namespace physics {

struct RayHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

}  // namespace physics

// The physics system: steps the world in the engine's fixed step. Made on first use by any
// body or collider if the engine has none yet.
class PhysicsWorld : public System {
 public:
  static constexpr float kUnitsPerMetre = 100;
  static constexpr float kGravity = -9.81f;  // world units/s^2 at gravity scale 1

  PhysicsWorld();
  ~PhysicsWorld() override;

  void fixedStep(float dt) override { step(dt); }
  // Transforms to bodies, one Box2D step, bodies to transforms, then the contact callbacks.
  void step(float dt);

  Collider* overlapPoint(Vec2 point);
  std::vector<Collider*> overlapPointAll(Vec2 point);
  std::optional<physics::RayHit> raycast(Vec2 origin, Vec2 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity());

  std::size_t bodyCount() const { return hosts_.size(); }

  // Box2D's solver passes per step (8 and 3 unless changed): fewer are cheaper and softer.
  void setSolverIterations(int velocity, int position);

  // The current engine's world, made if it has none; null only when no engine exists.
  static PhysicsWorld* of(Engine& engine);
  static PhysicsWorld* current();

 private:
  friend class Rigidbody;
  friend class Collider;
  struct ContactRecorder;
  struct Contact;

  detail::PhysicsHost& hostFor(GameObject& object);
  void attach(Rigidbody& body);
  void detach(Rigidbody& body);
  void attach(Collider& collider);
  void detach(Collider& collider);
  void dropIfEmpty(detail::PhysicsHost& host);
  void applyBodyType(detail::PhysicsHost& host);
  void applyMass(detail::PhysicsHost& host);
  void rebuildFixture(Collider& collider);
  void syncToBodies();
  void syncFromBodies();
  void deliverContacts();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::vector<std::unique_ptr<detail::PhysicsHost>> hosts_;
  // Fewer than Box2D's 8/3: the game's bodies are loose bubbles falling off the board or into pots,
  // which need no stiff stacking, and a full board's fall stays inside the step budget.
  int velocityIterations_ = 6;
  int positionIterations_ = 2;
};

namespace physics {

Collider* overlapPoint(Vec2 point);
std::vector<Collider*> overlapPointAll(Vec2 point);
std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace physics
}  // namespace engine
