/*
 * Keeps one Box2D body per game object in agreement with its transform, and turns Box2D contacts
 * into calls on behaviours. Rigidbodies and colliders attach to a shared PhysicsHost, found or
 * made by hostFor; the last one to detach takes the host and its body with it. Each host remembers
 * both poses from the last sync, so syncToBodies picks out moves made by the game and
 * syncFromBodies those made by the simulation. Contacts are recorded during the step and handed
 * out once it is over. Queries run syncToBodies first, so they see objects where the game has just
 * put them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_host.h"
#include "engine/physics/physics_units.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::PhysicsHost;
using physics::toMetres;
using physics::toUnits;

namespace {

// The pointer is the one rebuildFixture stores in each fixture it creates; a fixture without user
// data gives null, which callers check.
Collider* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// Contact handlers are game code: one that throws must not stop the others.
template <class F>
void notifyBehaviours(GameObject& object, const char* hook, F&& call) {
  // Goes by index and reads the size again on each pass, because a handler may add behaviours and
  // a growing vector would invalidate iterators.
  const auto& behaviours = object.behaviours();
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour* behaviour = behaviours[i].get();
    // Checked right before the call, so a behaviour switched off by an earlier handler in this
    // loop is passed over.
    if (!behaviour->isActiveAndEnabled()) continue;
    try {
      call(*behaviour);
    } catch (const std::exception& e) {
      log::error(std::string(hook) + " on '" + object.name() + "' failed: " + e.what());
    } catch (...) {
      log::error(std::string(hook) + " on '" + object.name() + "' failed");
    }
  }
}

}  // namespace

// One contact as it was when it began. The colliders are held through Ref because handlers may
// remove them before this entry's turn comes.
struct PhysicsWorld::Contact {
  Ref<Collider> a, b;
  bool trigger = false;
  Vec2 point, normal;  // normal from a towards b
  Vec2 velocityA, velocityB;
};

// Box2D calls this inside the step, where the world is locked: only write things down.
struct PhysicsWorld::ContactRecorder : b2ContactListener {
  std::vector<Contact> begun;

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    // Both sides need a collider, since delivery goes through their game objects.
    if (a == nullptr || b == nullptr) return;
    Contact c;
    c.a = Ref<Collider>(a);
    c.b = Ref<Collider>(b);
    c.trigger = fa->IsSensor() || fb->IsSensor();
    // Read now because the solver has not yet answered this contact; after the step the bodies
    // would already have bounced or stopped.
    c.velocityA = toUnits(fa->GetBody()->GetLinearVelocity());
    c.velocityB = toUnits(fb->GetBody()->GetLinearVelocity());
    const int points = contact->GetManifold()->pointCount;
    // Sensors produce no contact points, so a trigger keeps the default point and normal.
    if (!c.trigger && points > 0) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // The contact point is the mean of the manifold points: two points at x = 1 and x = 3 metres
      // give 2 metres, or 200 world units.
      b2Vec2 middle(0, 0);
      for (int i = 0; i < points; ++i) middle += manifold.points[i];
      middle *= 1.0f / static_cast<float>(points);
      c.point = toUnits(middle);
      // A unit direction has no length to convert, so toUnits is not applied.
      c.normal = {manifold.normal.x, manifold.normal.y};
    }
    begun.push_back(c);
  }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravity / kUnitsPerMetre))),
      recorder_(std::make_unique<ContactRecorder>()) {
  world_->SetContactListener(recorder_.get());
}

// Clears the back pointers in each attached behaviour. A later Rigidbody::leaveWorld then finds no
// world and does nothing, and no collider keeps pointers to fixtures that die with the Box2D
// world.
PhysicsWorld::~PhysicsWorld() {
  // Behaviours that outlive the world just stop simulating.
  for (auto& host : hosts_) {
    for (Rigidbody* body : host->rigidbodies) {
      body->world_ = nullptr;
      body->host_ = nullptr;
    }
    for (Collider* collider : host->colliders) {
      collider->world_ = nullptr;
      collider->host_ = nullptr;
      collider->fixtures_.clear();
      collider->inWorld_ = false;
    }
  }
  hosts_.clear();
  // recorder_ is declared after world_ and so is destroyed before it; the Box2D world must not be
  // left pointing at it.
  world_->SetContactListener(nullptr);
}

// Finds the engine's world or adds a new one. The raw pointer is taken before the move, which
// hands ownership to the engine.
PhysicsWorld* PhysicsWorld::of(Engine& engine) {
  if (auto* world = engine.findSystem<PhysicsWorld>()) return world;
  auto made = std::make_unique<PhysicsWorld>();
  PhysicsWorld* world = made.get();
  engine.addSystem(std::move(made));
  return world;
}

// Unlike of, this never creates a world: null means no engine, or an engine without physics so
// far.
PhysicsWorld* PhysicsWorld::current() {
  Engine* engine = Engine::currentOrNull();
  return engine != nullptr ? engine->findSystem<PhysicsWorld>() : nullptr;
}

// Any attached Rigidbody or Collider on the object leads to its host, which is how they all come
// to share one body. A new host starts static; attach turns it dynamic or kinematic when a
// Rigidbody joins.
PhysicsHost& PhysicsWorld::hostFor(GameObject& object) {
  for (const auto& behaviour : object.behaviours()) {
    if (auto* body = dynamic_cast<Rigidbody*>(behaviour.get()); body && body->host_) return *body->host_;
    if (auto* collider = dynamic_cast<Collider*>(behaviour.get()); collider && collider->host_) return *collider->host_;
  }
  auto host = std::make_unique<PhysicsHost>();
  host->object = &object;
  const Transform& transform = object.transform();
  host->transformPosition = transform.position();
  host->transformRotation = transform.rotation();
  b2BodyDef def;
  def.type = b2_staticBody;
  // With a position or rotation that is not finite the body starts at Box2D's default pose, and
  // syncToBodies moves it once the transform has finite values.
  if (physics::isFinite(host->transformPosition.xy()) && std::isfinite(host->transformRotation)) {
    def.position = toMetres(host->transformPosition.xy());
    def.angle = physics::toRadians(host->transformRotation);
  }
  def.enabled = object.activeInHierarchy();
  def.angularDamping = 0.05f;  // a rolling bubble comes to rest in the end
  host->body = world_->CreateBody(&def);
  host->body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(host.get());
  // Read back from the body so that the first syncFromBodies compares like with like and sees no
  // movement.
  host->bodyPosition = host->body->GetPosition();
  host->bodyAngle = host->body->GetAngle();
  // The index lets dropIfEmpty find the host without a search. Hosts live on the heap, so
  // references to them survive growth and reordering of the list.
  host->index = hosts_.size();
  hosts_.push_back(std::move(host));
  return *hosts_.back();
}

void PhysicsWorld::attach(Rigidbody& body) {
  PhysicsHost& host = hostFor(body.gameObject());
  if (!host.rigidbodies.empty())
    log::warning("'" + body.gameObject().name() + "' already has a body; the added Rigidbody controls that one");
  body.world_ = this;
  body.host_ = &host;
  host.rigidbodies.push_back(&body);
  // Only the first Rigidbody decides the body's settings; one added later leaves them as they are.
  if (host.rigidbodies.size() == 1) applyBodyType(host);
}

// The next Rigidbody in the list, if there is one, becomes the primary and its stored settings
// apply; without one the body turns static. dropIfEmpty comes last because it may destroy the
// host.
void PhysicsWorld::detach(Rigidbody& body) {
  PhysicsHost& host = *body.host_;
  std::erase(host.rigidbodies, &body);
  body.world_ = nullptr;
  body.host_ = nullptr;
  applyBodyType(host);
  dropIfEmpty(host);
}

void PhysicsWorld::attach(Collider& collider) {
  PhysicsHost& host = hostFor(collider.gameObject());
  collider.world_ = this;
  collider.host_ = &host;
  host.colliders.push_back(&collider);
  rebuildFixture(collider);
}

void PhysicsWorld::detach(Collider& collider) {
  PhysicsHost& host = *collider.host_;
  // Fixtures must go while the body still exists, as dropIfEmpty may destroy it below.
  for (b2Fixture* fixture : collider.fixtures_) host.body->DestroyFixture(fixture);
  collider.fixtures_.clear();
  collider.inWorld_ = false;
  std::erase(host.colliders, &collider);
  collider.world_ = nullptr;
  collider.host_ = nullptr;
  // The remaining shapes give another centre and inertia, so the mass data is worked out again.
  applyMass(host);
  dropIfEmpty(host);
}

// Removes the host when nothing uses it any more; the reference is dead afterwards. The last host
// fills the gap instead of shifting the list: dropping A from [A, B, C] leaves [C, B], with C's
// index set to 0.
void PhysicsWorld::dropIfEmpty(PhysicsHost& host) {
  if (!host.rigidbodies.empty() || !host.colliders.empty()) return;
  world_->DestroyBody(host.body);
  const std::size_t index = host.index;
  if (index + 1 != hosts_.size()) {
    std::swap(hosts_[index], hosts_.back());
    hosts_[index]->index = index;
  }
  hosts_.pop_back();
}

// Takes type, gravity scale and rotation lock from the first Rigidbody. Changing the type or the
// lock makes Box2D recompute the mass from the shapes, so applyMass has to follow.
void PhysicsWorld::applyBodyType(PhysicsHost& host) {
  const Rigidbody* primary = host.rigidbodies.empty() ? nullptr : host.rigidbodies.front();
  const b2BodyType type = primary == nullptr ? b2_staticBody : primary->kinematic_ ? b2_kinematicBody : b2_dynamicBody;
  if (host.body->GetType() != type) host.body->SetType(type);
  if (primary != nullptr) {
    host.body->SetGravityScale(primary->gravityScale_);
    host.body->SetFixedRotation(primary->freezeRotation_);
  }
  applyMass(host);
}

void PhysicsWorld::applyMass(PhysicsHost& host) {
  if (host.body->GetType() != b2_dynamicBody) return;
  // Every body weighs 1 whatever its shapes; their layout still gives the inertia.
  host.body->ResetMassData();
  // Inertia grows in proportion to mass, so it is divided by the same factor: mass 4 with inertia
  // 8 becomes mass 1 with inertia 2. A mass of zero skips the division.
  b2MassData mass;
  host.body->GetMassData(&mass);
  if (mass.mass > 0) mass.I /= mass.mass;
  mass.mass = 1;
  host.body->SetMassData(&mass);
}

// Replaces all fixtures of a collider with ones made from its current settings and scale. An
// inactive or disabled collider ends up with none, and inWorld_ records which case applied so that
// syncToBodies can spot a change.
void PhysicsWorld::rebuildFixture(Collider& collider) {
  PhysicsHost& host = *collider.host_;
  for (b2Fixture* fixture : collider.fixtures_) host.body->DestroyFixture(fixture);
  collider.fixtures_.clear();
  collider.inWorld_ = collider.isActiveAndEnabled();
  if (collider.inWorld_) {
    const Vec3 scale = collider.transform().lossyScale();
    // Remembered because the scale is baked into the shapes; syncToBodies rebuilds when the
    // transform's scale no longer equals it.
    collider.builtScale_ = {scale.x, scale.y};
    for (const auto& shape : collider.makeShapes(collider.builtScale_)) {
      b2FixtureDef def;
      // CreateFixture clones the shape, so the temporary shapes may die with this loop.
      def.shape = shape.get();
      def.density = 1;
      def.friction = collider.friction_;
      def.restitution = collider.bounciness_;
      def.isSensor = collider.trigger_;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
      collider.fixtures_.push_back(host.body->CreateFixture(&def));
    }
  }
  applyMass(host);
}

// Brings the bodies up to date with the game: enabled state, fixtures, then pose. It runs before
// each step and each query.
void PhysicsWorld::syncToBodies() {
  for (const auto& owned : hosts_) {
    PhysicsHost& host = *owned;
    GameObject& object = *host.object;
    const bool active = object.activeInHierarchy();
    if (host.body->IsEnabled() != active) host.body->SetEnabled(active);
    for (Collider* collider : host.colliders) {
      const bool wanted = collider->isActiveAndEnabled();
      // A rebuild is needed when the collider was switched on or off, or, while it stays on, when
      // its scale changed.
      bool rebuild = wanted != collider->inWorld_;
      if (wanted && !rebuild) {
        const Vec3 scale = collider->transform().lossyScale();
        rebuild = Vec2{scale.x, scale.y} != collider->builtScale_;
      }
      if (rebuild) rebuildFixture(*collider);
    }
    const Transform& transform = object.transform();
    const Vec3 position = transform.position();
    const float rotation = transform.rotation();
    const bool moved = position != host.transformPosition || rotation != host.transformRotation;
    if (moved && physics::isFinite(position.xy()) && std::isfinite(rotation)) {
      // The game moved the object (a tween, a parent, a placement): the body follows.
      host.body->SetTransform(toMetres(position.xy()), physics::toRadians(rotation));
      host.transformPosition = position;
      host.transformRotation = rotation;
      // The body's new pose becomes the baseline; otherwise syncFromBodies would take this
      // placement for simulated movement and write it back.
      host.bodyPosition = host.body->GetPosition();
      host.bodyAngle = host.body->GetAngle();
    }
  }
}

// Copies simulated movement to the transforms. Static and disabled bodies are not moved by the
// step, and a body still at its recorded pose leaves its transform untouched.
void PhysicsWorld::syncFromBodies() {
  for (const auto& owned : hosts_) {
    PhysicsHost& host = *owned;
    if (host.body->GetType() == b2_staticBody || !host.body->IsEnabled()) continue;
    const b2Vec2 position = host.body->GetPosition();
    const float angle = host.body->GetAngle();
    if (position == host.bodyPosition && angle == host.bodyAngle) continue;
    Transform& transform = host.object->transform();
    const Vec2 units = toUnits(position);
    // Box2D knows only x and y, so the object keeps its own z.
    transform.setPosition({units.x, units.y, transform.position().z});
    // Rotation is written only when the angle changed, which spares it the rounding of a trip
    // through radians.
    if (angle != host.bodyAngle) transform.setRotation(physics::toDegrees(angle));
    // Read back from the transform, not taken from the values just set: any rounding there would
    // look like a move by the game at the next syncToBodies.
    host.transformPosition = transform.position();
    host.transformRotation = transform.rotation();
    host.bodyPosition = position;
    host.bodyAngle = angle;
  }
}

void PhysicsWorld::setSolverIterations(int velocity, int position) {
  // At least one pass of each kind: (0, -2) becomes (1, 1).
  velocityIterations_ = std::max(velocity, 1);
  positionIterations_ = std::max(position, 1);
}

void PhysicsWorld::step(float dt) {
  syncToBodies();
  recorder_->begun.clear();
  world_->Step(dt, velocityIterations_, positionIterations_);
  syncFromBodies();
  deliverContacts();
}

void PhysicsWorld::deliverContacts() {
  std::vector<Contact> contacts;
  // Swapped out so that the loop runs over a list of its own, whatever the handlers do to the
  // recorder.
  contacts.swap(recorder_->begun);
  for (const Contact& contact : contacts) {
    // A handler earlier in this batch may have switched a collider off or removed it.
    auto live = [&] {
      Collider* a = contact.a.get();
      Collider* b = contact.b.get();
      return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
    };
    if (!live()) continue;
    if (contact.trigger) {
      notifyBehaviours(contact.a->gameObject(), "onTriggerEnter", [&](Behaviour& behaviour) {
        // Asked again before each behaviour, because the one before it may have removed either
        // collider.
        if (live()) behaviour.onTriggerEnter(*contact.b.get());
      });
      notifyBehaviours(contact.b->gameObject(), "onTriggerEnter", [&](Behaviour& behaviour) {
        if (live()) behaviour.onTriggerEnter(*contact.a.get());
      });
      continue;
    }
    // Builds the collision from one side's point of view. If a moves at 300 along x and b rests, a
    // sees a relative velocity of -300 and b sees 300.
    auto seenBy = [&](Collider& own, Collider& other, Vec2 normal, Vec2 ownVelocity, Vec2 otherVelocity) {
      Collision collision;
      collision.collider = &other;
      collision.ownCollider = &own;
      collision.gameObject = &other.gameObject();
      collision.rigidbody = other.attachedRigidbody();
      collision.point = contact.point;
      collision.normal = normal;
      collision.relativeVelocity = otherVelocity - ownVelocity;
      return collision;
    };
    // The recorded normal runs from a to b, so it is flipped for a: each side gets a normal
    // pointing towards itself. Both views are built before any handler runs, so the first side's
    // handlers cannot alter what the second is told.
    const Collision forA =
        seenBy(*contact.a.get(), *contact.b.get(), -contact.normal, contact.velocityA, contact.velocityB);
    const Collision forB =
        seenBy(*contact.b.get(), *contact.a.get(), contact.normal, contact.velocityB, contact.velocityA);
    notifyBehaviours(contact.a->gameObject(), "onCollisionEnter", [&](Behaviour& behaviour) {
      if (live()) behaviour.onCollisionEnter(forA);
    });
    notifyBehaviours(contact.b->gameObject(), "onCollisionEnter", [&](Behaviour& behaviour) {
      if (live()) behaviour.onCollisionEnter(forB);
    });
  }
}

std::vector<Collider*> PhysicsWorld::overlapPointAll(Vec2 point) {
  if (!physics::isFinite(point)) return {};
  syncToBodies();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* collider = colliderOf(fixture);
      // The broad phase reports fixtures whose boxes overlap, so TestPoint does the exact test. A
      // collider may own several fixtures and is listed once.
      if (collider && fixture->TestPoint(point) && std::find(found.begin(), found.end(), collider) == found.end())
        found.push_back(collider);
      return true;
    }
  } query;
  query.point = toMetres(point);
  b2AABB box;
  // A tiny box around the point, 1e-4 metres or 0.01 world units to each side, is enough to find
  // the candidates.
  box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  // Nearest the camera first: it looks along +z from below.
  std::stable_sort(query.found.begin(), query.found.end(),
                   [](Collider* x, Collider* y) { return x->transform().position().z < y->transform().position().z; });
  return query.found;
}

Collider* PhysicsWorld::overlapPoint(Vec2 point) {
  auto found = overlapPointAll(point);
  return found.empty() ? nullptr : found.front();
}

std::optional<physics::RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance) {
  const Vec2 unit = direction.normalized();
  // Box2D casts between two points, so an endless ray is cut at 1e6 world units, which is 10,000
  // metres.
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  // No hit without a usable direction, a finite origin and a length above zero.
  if (unit == Vec2{} || !physics::isFinite(unit) || !physics::isFinite(origin) || !(reach > 0)) return std::nullopt;
  syncToBodies();
  struct Closest : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
      // Returning -1 tells Box2D to ignore this fixture and go on.
      if (colliderOf(f) == nullptr) return -1;
      fixture = f;
      point = p;
      normal = n;
      fraction = t;
      // Fixtures arrive in no particular order; returning the fraction shortens the ray to this
      // hit, so the last one stored is the nearest.
      return t;  // only nearer hits from here on
    }
  } closest;
  world_->RayCast(&closest, toMetres(origin), toMetres(origin + unit * reach));
  if (closest.fixture == nullptr) return std::nullopt;
  physics::RayHit hit;
  hit.collider = colliderOf(closest.fixture);
  hit.gameObject = &hit.collider->gameObject();
  hit.point = toUnits(closest.point);
  hit.normal = {closest.normal.x, closest.normal.y};
  // The fraction is measured along the whole ray: 0.25 of a reach of 400 is a distance of 100.
  hit.distance = closest.fraction * reach;
  return hit;
}

namespace physics {

// These free functions ask the current engine's world and never make one; without a world nothing
// is found.
Collider* overlapPoint(Vec2 point) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world != nullptr ? world->overlapPoint(point) : nullptr;
}

std::vector<Collider*> overlapPointAll(Vec2 point) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world != nullptr ? world->overlapPointAll(point) : std::vector<Collider*>{};
}

std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world != nullptr ? world->raycast(origin, direction, maxDistance) : std::nullopt;
}

}  // namespace physics
}  // namespace engine
