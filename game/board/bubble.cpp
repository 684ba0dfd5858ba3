/*
 * Runs a bubble through its pop countdown, its vortex animation and the bonus throw at the end of
 * a level. start() looks up the controller, and effects, score texts and the throw sound go
 * through it; without one they are skipped, but the bubble is still destroyed. Tweens report back
 * through messages that awake() binds by name.
 */
#include "game/board/bubble.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble_host.h"
#include "game/core/g.h"
#include "game/core/sound_player.h"
#include "game/levels/level_text.h"

namespace board {

Bubble::Type Bubble::CharToType(std::string_view ch) {
  const auto number = levels::parseDecimalInt(ch);
  if (!number) throw std::invalid_argument("bubble token \"" + std::string(ch) + "\" is not a number");
  return numberToType(*number);
}

// Draws again while the pick equals both of the last two: after 1, 1 the list {1, 2} can only give
// 2. A single colour returns early, because the loop might never end on it, and is not recorded.
// The entries must be distinct.
Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& all) {
  if (all.empty()) return Type::None;
  if (all.size() == 1) return all.front();
  engine::Random& random = engine::Engine::current().random();
  Type picked = Type::None;
  do {
    picked = all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size())))];
  } while (picked == _lastTwo && picked == _lastOne);
  _lastTwo = _lastOne;
  _lastOne = picked;
  return picked;
}

// BubbleHost is not a Behaviour, so the reference is kept to the Behaviour side and cast across on
// each call; a destroyed controller gives null.
BubbleHost* Bubble::bullemanage() const { return dynamic_cast<BubbleHost*>(bullemanage_.get()); }

void Bubble::awake() {
  on("complete", [this] { complete(); });
  on("canShootbull", [this] { canShootbull(); });
  on("completeshoot", [this] { completeshoot(); });
}

void Bubble::start() {
  controller = engine().scenes().find("Controller");
  bullemanage_ = controller ? dynamic_cast<engine::Behaviour*>(controller->getBehaviour<BubbleHost>()) : nullptr;
  // Read once from the kind; a later setType leaves the hit count as it is.
  current_level = type_ == Type::Color38 ? 2 : 1;
}

void Bubble::setType(Type type) {
  type_ = type;
  if (busy()) setUpdating(true);
}

void Bubble::update() {
  const float dt = engine().time().deltaTime();
  if (begin_daojishi) {
    add_time += dt;
    // Strictly greater: a time of 0.1 with frames of 0.04 pops on the third update, at 0.12.
    if (max_time < add_time) RemoveSelf();
  }
  if (type_ == Type::Color32 && bull_sprite.size() > 1) {
    Ani_Play_Time += dt;
    if (Ani_Play_Time >= Ani_Play_Speed) {
      Ani_Play_Time = 0;
      BullSpriteChange();
    }
  }
  // A board of resting bubbles costs a frame nothing; BeginRemove and setType wake one.
  if (!busy()) setUpdating(false);
}

// A second call restarts the countdown with the new time and sound.
void Bubble::BeginRemove(float time, std::shared_ptr<engine::AudioClip> bo) {
  begin_daojishi = true;
  max_time = time;
  add_time = 0;
  boom = std::move(bo);
  setUpdating(true);
}

void Bubble::RemoveSelf() {
  // Cleared first, so that no later update can pop the bubble again.
  begin_daojishi = false;
  const engine::Vec3 p = transform().position();
  if (BubbleHost* host = bullemanage()) host->AddBullBoomEffect(type_, p.x, p.y, p.z);
  engine::Destroy(gameObject());
  if (core::SoundPlayer* sound = core::findSoundPlayer(engine())) sound->PlaySound(boom);
}

void Bubble::BullSpriteChange() {
  if (bull_sprite.empty()) return;
  ++_now__ani;
  // With four frames, 3 steps to 4 and wraps to 0. The index is public, so a negative value is
  // caught too.
  if (_now__ani >= static_cast<int>(bull_sprite.size()) || _now__ani < 0) _now__ani = 0;
  if (auto* renderer = gameObject().getBehaviour<engine::SpriteRenderer>())
    renderer->setSprite(bull_sprite[static_cast<std::size_t>(_now__ani)]);
}

void Bubble::canShootbull() {
  engine::Random& random = engine().random();
  const float u = random.range(0.0f, 355.0f);
  const float v = random.range(205.0f, 405.0f);
  const engine::Vec3 p = transform().position();
  // The tween's end message must match the name bound in awake(), or the bubble would never score
  // and go.
  engine().tweens().moveTo(
      gameObject(), {.position = engine::Vec3(p.x + u, p.y + v, p.z), .time = 0.5f, .oncomplete = "completeshoot"});
}

void Bubble::completeshoot() {
  if (BubbleHost* host = bullemanage())
    host->spawnFraction(transform().position(), static_cast<int>(core::G.Surplus_bull_fraction));
  engine::Destroy(gameObject());
}

engine::Routine Bubble::ShooterBall(float wait) {
  co_await engine::Wait(wait);
  if (BubbleHost* host = bullemanage())
    if (core::SoundPlayer* sound = core::findSoundPlayer(engine())) sound->PlaySound(host->shooter_ball_sound());
  engine::Rigidbody& body = engine::ensureRigidbody(gameObject());
  // A kinematic body would not answer gravity or the force.
  body.setKinematic(false);
  body.setGravityScale(60);
  engine::Random& random = engine().random();
  // At most 20000 sideways against at least 35000 upwards, so the throw leans no more than about
  // 30 degrees from vertical.
  const int a = random.range(-20000, 20000);
  const int b = random.range(35000, 40000);
  body.addForce(engine::Vec2(static_cast<float>(a), static_cast<float>(b)));
  engine::ensureCircleCollider(gameObject());
}

}  // namespace board
