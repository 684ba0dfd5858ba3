/*
 * Sorts each body that touches the area by name and takes it out of play, or only plays a sound
 * when a pen meets an ordinary bubble. A core or monster is replaced by a copy whose flight is a
 * chain: each tween's completion message comes back to this object and starts the next leg or ends
 * the copy. The handlers must therefore be registered under the exact names the tweens send. The
 * board controller is looked up once at start and is optional throughout.
 */
#include "game/rules/catch_area.h"

#include <any>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/core/sound_player.h"
#include "game/rules/catch_host.h"

namespace rules {

namespace {

// The copy handed to the flight callbacks; gone if something destroyed it on the way.
engine::GameObject* copyIn(const engine::MessageArg& arg) {
  // The pointer form of any_cast yields null on a different payload type instead of throwing, so a
  // foreign message is ignored.
  if (const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&arg)) return ref->get();
  return nullptr;
}

// A caught body stops taking part in the physics at once: the destroy waits for the frame's
// end, and a body left solid until then could still knock the others about.
void freeze(engine::GameObject& b) {
  if (auto* body = b.getBehaviour<engine::Rigidbody>()) body->setKinematic(true);
  for (engine::Collider* collider : b.getBehaviours<engine::Collider>()) collider->setEnabled(false);
}

}  // namespace

CaughtBody caughtBodyOf(const std::string& name) {
  // The search is case-sensitive, so "Ball53" and "Ball54" do not match "ball" and fall through to
  // their own tests. A name holding both forms counts as an ordinary bubble.
  if (name.find("ball") != std::string::npos) return CaughtBody::Bubble;
  if (name.find("Ball53") != std::string::npos) return CaughtBody::Core;
  if (name.find("Ball54") != std::string::npos) return CaughtBody::Monster;
  return CaughtBody::None;
}

void CatchArea::awake() {
  // The tweens name this object as their completion target, so the messages arrive here although
  // the copy is what moves; the copy travels as the parameter.
  on("onMoveToPoint", [this](const engine::MessageArg& arg) {
    if (engine::GameObject* copy = copyIn(arg)) onMoveToPoint(*copy);
  });
  on("onEnd", [this](const engine::MessageArg& arg) {
    if (engine::GameObject* copy = copyIn(arg)) onEnd(*copy);
  });
}

void CatchArea::start() {
  controller = engine().scenes().find("Controller");
  host_ = nullptr;
  // CatchHost is not an engine type, so the controller is kept as a Behaviour reference, and
  // bullemanage casts back on each use.
  if (engine::GameObject* c = controller.get()) host_ = dynamic_cast<engine::Behaviour*>(c->getBehaviour<CatchHost>());
}

CatchHost* CatchArea::bullemanage() const { return dynamic_cast<CatchHost*>(host_.get()); }

void CatchArea::onCollisionEnter(const engine::Collision& collision) {
  // A collision may carry no object, whereas a trigger hands over its collider by reference.
  if (collision.gameObject != nullptr) catchBody(*collision.gameObject);
}

void CatchArea::onTriggerEnter(engine::Collider& other) { catchBody(other.gameObject()); }

void CatchArea::catchBody(engine::GameObject& b) {
  switch (caughtBodyOf(b.name())) {
    case CaughtBody::Bubble: catchBubble(b); break;
    case CaughtBody::Core: catchSpecial(b, false); break;
    case CaughtBody::Monster: catchSpecial(b, true); break;
    case CaughtBody::None: break;
  }
}

void CatchArea::catchBubble(engine::GameObject& b) {
  // A pen leaves the body untouched: no score, no count and no destroy, so each new contact plays
  // the sound again.
  if (!keepsBubbles()) {
    play(collider_pen);
    return;
  }
  // Two shapes of one pot can both report the same body in a step; it scores once.
  if (b.isDestroyed()) return;
  core::Commondata.current_Fraction += static_cast<float>(score);
  ++caught.bubbles;
  // The place is read before the body is frozen and destroyed, because the splash is spawned
  // afterwards.
  const engine::Vec3 at = b.transform().position();
  freeze(b);
  engine::Destroy(b);
  play(collider_pen);
  // The number pops up at the area's own position, not where the bubble landed, so catches of one
  // pot can merge.
  tally_.add(engine(), ScorePopTemplate, transform().position(), score);
  spawn(ballFallEffect, at);
}

void CatchArea::catchSpecial(engine::GameObject& b, bool monster) {
  board::Bubble* bubble = b.getBehaviour<board::Bubble>();
  // Counted once, whichever pot or pen it touched first; without a Bubble to carry the mark,
  // the pending destroy of the first catch is the mark.
  if (bubble != nullptr ? bubble->ball_is_Collision : b.isDestroyed()) return;
  if (bubble != nullptr) bubble->ball_is_Collision = true;
  ++(monster ? caught.monsters : caught.cores);
  const engine::Vec3 at = b.transform().position();
  freeze(b);
  engine::GameObject* copy = engine().templates().instantiate(monster ? ball_54_move : ball_53_move, at, nullptr);
  if (copy != nullptr) copy->transform().setPosition(at);
  engine::Destroy(b);
  play(collider_pen);
  // A falling core already counted when it left the wheel; a monster counts here, and scores.
  if (monster) {
    if (CatchHost* host = bullemanage()) host->monsterCaught();
    core::Commondata.current_Fraction += static_cast<float>(score);
  }
  // Counting and scoring are done by now, so a missing template costs only the splash and the
  // flight.
  if (copy == nullptr) return;
  spawn(ballFallEffect, copy->transform().position());
  MoveToTarGetPosition(*copy);
}

void CatchArea::MoveToTarGetPosition(engine::GameObject& obj) {
  // Without a monster point the copy drifts from where it is, by the same offset of 10 and 5. With
  // a point at (100, 200) it flies to (110, 205).
  const engine::Vec3 to = monsterPoint ? monsterPoint->transform().position() : obj.transform().position();
  engine::Tweens& tweens = engine().tweens();
  tweens.moveTo(obj, {.x = to.x + 10,
                      .y = to.y + 5,
                      .time = 0.6f,
                      .easetype = "linear",
                      .oncomplete = "onMoveToPoint",
                      .oncompleteparams = obj.ref(),
                      .oncompletetarget = gameObject().ref()});
  tweens.scaleTo(obj, {.scale = engine::Vec3(85, 85, 1), .time = 0.6f, .easetype = "easeInOutSine"});
}

void CatchArea::onMoveToPoint(engine::GameObject& obj) {
  // The glow comes on at arrival and stays through the 1.1 s pause and the 0.6 s flight, until
  // onEnd. From catch to counter the copy takes about 2.3 s.
  if (engine::GameObject* point = monsterPoint.get()) point->setActive(true);
  // With no controller the target is the copy's own position: it stays put, yet the tween still
  // completes and onEnd removes it.
  const engine::Vec3 end = bullemanage() != nullptr ? bullemanage()->collectPoint() : obj.transform().position();
  engine::Tweens& tweens = engine().tweens();
  tweens.moveTo(obj, {.x = end.x,
                      .y = end.y,
                      .time = 0.6f,
                      .delay = 1.1f,
                      .easetype = "linear",
                      .oncomplete = "onEnd",
                      .oncompleteparams = obj.ref(),
                      .oncompletetarget = gameObject().ref()});
  tweens.scaleTo(obj, {.scale = engine::Vec3(50, 50, 1), .time = 0.6f, .delay = 1.1f, .easetype = "easeInOutSine"});
}

void CatchArea::onEnd(engine::GameObject& obj) {
  play(targetPoint);
  // Hides the copy at once, since the destroy takes effect only at the end of the frame.
  obj.setActive(false);
  engine::Destroy(obj);
  if (engine::GameObject* point = monsterPoint.get()) point->setActive(false);
}

void CatchArea::play(const std::shared_ptr<engine::AudioClip>& clip) const {
  // A scene without a sound player simply stays silent.
  if (core::SoundPlayer* sound = core::findSoundPlayer(engine())) sound->PlaySound(clip);
}

void CatchArea::spawn(const std::string& name, engine::Vec3 at) const {
  // An unset name means no effect is wanted.
  if (name.empty()) return;
  if (engine::GameObject* effect = engine().templates().instantiate(name, at, nullptr)) effect->setActive(true);
}

}  // namespace rules
