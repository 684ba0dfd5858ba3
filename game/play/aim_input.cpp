/*
 * Turns touches into the aim and the throw. BubbleManager::update() calls step() each frame: it
 * first keeps the aim on the first finger, then, if a new shot may start, acts on the touch phase.
 * The handlers store _shootingAngle, turn the cannon, let AimTrace recompute the path and let
 * AimLine place its dots on it. A release that throws sets _firedJudge, and step() returns at once
 * while that is set.
 */
#include "game/play/aim_input.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/effects/sprite_animation.h"
#include "game/play/bubble_manager.h"
#include "game/play/controller_parts.h"

namespace play {

namespace {

engine::Vec3 screenToWorld(engine::Vec2 f) {
  const engine::Vec3 screen{f.x, f.y, 0};
  // Without a camera screen and world coincide.
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->screenToWorldPoint(screen) : screen;
}

}  // namespace

// Compared in screen units, before any conversion, so shoot_point_move has to be in the same space
// as the touch position.
bool AimInput::aboveShootPoint(engine::Vec2 f) const { return f.y > parts_.fields.shoot_point_move.y; }

std::optional<float> AimInput::angleFor(engine::Vec2 f) const {
  if (!owner_.bullend) return std::nullopt;
  return AimTrace::aimAngle(screenToWorld(f), owner_.bullend->transform().position());
}

void AimInput::turnCannon(float angle) {
  // The aim is counted from the positive x axis, but the parts point straight up at rotation 0: an
  // aim of 90 gives 0, an aim of 60 gives -30.
  for (const engine::Ref<engine::GameObject>& part : {owner_.cannon, owner_.shoot_pao})
    if (part) part->transform().setRotation(angle - 90);
}

void AimInput::step() {
  attempt::LevelState& s = parts_.level;
  if (core::Commondata.game_is_pause || owner_.isGuide || s._firedJudge) return;
  engine::Input& input = engine::currentInput();
  const int fingers = input.touchCount();
  if (fingers >= 1 && s.isLineTouch && s._shooter) {
    // The aim follows the finger in every frame it is down, also while the board still moves.
    const engine::Touch first = input.getTouch(0);
    if (aboveShootPoint(first.position)) HandleTouchBegan(first.position);
  } else if (fingers == 0 && owner_.isCancleTouch) {
    // HandleTouchBegan() sets isCancleTouch, so the dots are cleared once after the finger has
    // gone and not in each idle frame.
    parts_.line.ClearLingArrayPoint();
    owner_.isCancleTouch = false;
  } else if (s.iswinorlose || core::Commondata.game_is_pause) {
    parts_.line.ClearLingArrayPoint();
    return;
  }

  // Aiming above works without ball_is_move; taking a release below needs it to be true.
  if (s._fired || !parts_.scroll.ball_is_move || fingers == 0) return;
  // While isFingerTouch is set, touches are dropped until isCanTouch allows them; the first one
  // accepted removes the finger panel and goes on as a normal touch.
  if (owner_.isFingerTouch) {
    if (!owner_.isCanTouch) return;
    if (parts_.fields.panelFinger) parts_.fields.panelFinger->setActive(false);
    owner_.isFingerTouch = false;
  }
  const engine::Touch touch = input.getTouch(0);
  // Sliding below the shooting point cancels the shot: a release there does not reach
  // HandleTouchEnded().
  if (!aboveShootPoint(touch.position)) {
    parts_.line.ClearLingArrayPoint();
    parts_.line.hide();
    return;
  }
  switch (touch.phase) {
    case engine::TouchPhase::Began: HandleTouchBegan(touch.position); break;
    case engine::TouchPhase::Moved: HandleTouchMoved(touch.position); break;
    default: break;
  }
  if (touch.phase != engine::TouchPhase::Ended) {
    // This trims the dots to the fresh trace; the line stays visible while the finger is down.
    parts_.line.hide();
    return;
  }
  HandleTouchEnded(touch.position);
  parts_.line.ClearLingArrayPoint();
  parts_.line.hide();
}

void AimInput::HandleTouchBegan(engine::Vec2 f) {
  owner_.isCancleTouch = true;
  if (parts_.level._shooter) parts_.line.LineBegin();
  HandleTouchMoved(f);
}

// The order matters: the angle is stored before trace() reads it, and the trace is complete before
// ResetLineArrayPoint() cuts the dots off at its last point. Without an angle the previous aim is
// traced again.
void AimInput::HandleTouchMoved(engine::Vec2 f) {
  attempt::LevelState& s = parts_.level;
  if (const std::optional<float> angle = angleFor(f)) {
    s._shootingAngle = *angle;
    turnCannon(*angle);
  }
  if (!owner_.bullend) return;
  const float z = owner_.lineMesh ? owner_.lineMesh->transform().position().z : 0;
  parts_.aim.trace(owner_.bullend->transform().position(), z);
  if (s._shooter) parts_.line.ResetLineArrayPoint(f);
}

// The release point is unused; the angle stored by the last HandleTouchMoved() decides the throw.
void AimInput::HandleTouchEnded(engine::Vec2 /*f*/) {
  attempt::LevelState& s = parts_.level;
  const float a = s._shootingAngle;
  effects::Sprite_Animation* character = parts_.fields.sprite_animation.get();
  // A throw cannot start while the character's opening runs; the release is then not taken,
  // rather than blocking input until a shot that never comes.
  const bool throwing = a >= 15 && a <= 165 && !(character != nullptr && character->_begin);
  if (throwing) {
    // Set before the shot or the throw animation starts, so that no further touch is taken in
    // between. Angles grow from right to left: 60 throws right, 90 middle and 120 left, with 75
    // still right and 105 already left.
    s._firedJudge = true;
    if (character == nullptr) {
      owner_.StartFire();  // no character to time the throw: the shot leaves at once
    } else if (a <= 75) {
      character->Shoot_right();
    } else if (a < 105) {
      character->Shoot_middle();
    } else {
      character->Shoot_left();
    }
  }
  parts_.line.ClearLingArrayPoint();
}

}  // namespace play
