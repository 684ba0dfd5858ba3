/*
 * Carries the loaded bubble from launch to its cell on the grid. StartFire turns the aim angle
 * into a direction and sets _fired; from then on step asks the flight for the next position and
 * ends the shot through ParkBubble or discard, both of which finish by loading the next shooter.
 * The shooter, its direction and the fired flags sit in the LevelState held by the controller
 * parts, so this class keeps nothing about a shot itself. While _fired is false, step runs the win
 * or lose check instead.
 */
#include "game/play/shot.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/effects/play_clip.h"
#include "game/play/bubble_manager.h"
#include "game/play/controller_parts.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/push_data.h"

namespace play {

using board::BubbleType;
using core::Commondata;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
// A parking ring without particles of its own goes after this long.
constexpr float kRingSeconds = 1.0f;

}  // namespace

void Shot::StartFire() {
  attempt::LevelState& s = parts_.level;
  board::Bubble* shooter = s._shooter.get();
  if (shooter == nullptr) return;
  s.isLineTouch = false;
  // step skips the goal check between shots until this is set.
  parts_.fields.gamecanstar = true;
  if (core::GoalType::countsShots(Commondata.current_game_type)) parts_.queue.startFireTypeTwo();
  // A count that has dropped to -1 is put back to 0, and the counter is redrawn to match.
  if (Commondata.current_bull_number < 0) {
    Commondata.current_bull_number = 0;
    slots_.showShots(0);
  }
  s._fired = true;
  s._firedJudge = true;
  // A tween still running on the shooter could compete with the positions that step sets.
  engine::stopTweens(shooter->gameObject());

  // The trail hangs on the shooter's transform; the pointer is kept so that ParkBubble can remove
  // it when the bubble comes to rest.
  engine::GameObject* trail =
      owner_.engine().templates().instantiate(owner_.tuowei, shooter->transform().position(), &shooter->transform());
  if (trail != nullptr) trail->setActive(true);
  parts_.fields.obj_tuowei = trail;

  // The angle is in degrees and the result has length 1: 90 gives (0, 1), 60 gives about (0.5,
  // 0.87).
  s._dx = std::cos(s._shootingAngle * kRadiansPerDegree);
  s._dy = std::sin(s._shootingAngle * kRadiansPerDegree);
  // Only 1 and 2 have a clip of their own; the other values share shoot03, which is therefore
  // heard more often.
  switch (owner_.engine().random().range(0, 4)) {
    case 1: effects::playClip(owner_.engine(), owner_.clips.shoot01); break;
    case 2: effects::playClip(owner_.engine(), owner_.clips.shoot02); break;
    default: effects::playClip(owner_.engine(), owner_.clips.shoot03); break;
  }
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  progress::PushData* push = progress::PushData::Instance();
  // Boosters are charged at launch, so one that is discarded later has still been spent. Without
  // the managers the shot flies on and only their counts are skipped.
  if (shooter->type() == BubbleType::Color11) {
    owner_.ChangeCleanBallNum(-1, 0);
    if (data != nullptr) data->setCleanNumber();
    if (push != nullptr) push->ShootCleanBall();
  } else if (shooter->type() == BubbleType::Color12) {
    owner_.ChangeClourBallNum(-1, 0);
    if (data != nullptr) data->setRainbowNumber();
    if (push != nullptr) push->ShootRainbow();
  }
  if (data != nullptr) data->setShootNumber();
}

void Shot::step() {
  attempt::LevelState& s = parts_.level;
  if (Commondata.game_is_pause) return;
  if (!s._fired) {
    if (!s.iswinorlose && parts_.fields.gamecanstar) owner_.WinOrLose();
    return;
  }
  board::Bubble* shooter = s._shooter.get();
  if (shooter == nullptr) return;
  const engine::Vec3 p = shooter->transform().position();
  const FlightStepResult result =
      parts_.flight.IsFinalParkingIndex(core::G.bubbleSpeed, s.collisionEpsilon, p.x, p.y, s._dx, s._dy, true);
  // The direction is written back so that a turn made in this step carries into the next one.
  s._dx = result.info.dx;
  s._dy = result.info.dy;
  // Tested before final, so a shot that escaped is never parked.
  if (result.escaped) {
    discard();
  } else if (result.info.final) {
    ParkBubble({result.info.x, result.info.y, 0});
  } else {
    shooter->transform().setPosition({result.info.x, result.info.y, p.z});
  }
}

void Shot::discard() {
  attempt::LevelState& s = parts_.level;
  if (board::Bubble* shooter = s._shooter.get()) engine::Destroy(shooter->gameObject());
  s._shooter = nullptr;
  owner_.LoadShooterBubble();
}

void Shot::ParkBubble(engine::Vec3 currentPosition) {
  attempt::LevelState& s = parts_.level;
  attempt::PlayFields& f = parts_.fields;
  board::Bubble* shooter = s._shooter.get();
  // With nothing to park or no grid to park it in, play still goes on with the next shooter.
  if (shooter == nullptr || s._grid == nullptr) {
    owner_.LoadShooterBubble();
    return;
  }
  // A taken cell moves the shot to the nearest free neighbour it can reach; with none it is
  // discarded like a shot that slipped past the board.
  const std::optional<ParkingSpot> spot = parts_.cells.choose(currentPosition);
  if (!spot) {
    discard();
    return;
  }
  const int type = Commondata.current_game_type;
  if (f.obj_tuowei) engine::Destroy(*f.obj_tuowei);
  f.obj_tuowei = nullptr;
  engine::GameObject& o = shooter->gameObject();
  o.transform().setPosition(spot->position);

  if (type == core::GoalType::Monster) {
    engine::Rigidbody& body = engine::ensureRigidbody(o);
    body.setGravityScale(60);
    body.setKinematic(true);
    if (o.getBehaviour<engine::CircleCollider>() == nullptr) o.addBehaviour<engine::CircleCollider>();
  }
  // The bubble must be in the grid before resolvePark runs, since that call is given only the
  // cell's index.
  s._grid->Set(spot->idx, shooter);
  rules::BoardFrame& frame = parts_.frame();
  frame.hold(*shooter, spot->idx);
  frame.parked(spot->idx, spot->position);

  if (engine::GameObject* ring =
          owner_.engine().templates().instantiate(owner_.baiquan, spot->position, &o.transform())) {
    ring->setActive(true);
    if (auto* particles = ring->getBehaviour<engine::ParticleSystem>()) particles->stopLoopingAndDestroy();
    else engine::Destroy(*ring, kRingSeconds);
  }

  // The resolver also gets the point where the flight ended, which can differ from the centre of
  // the chosen cell.
  parts_.resolver.resolvePark(spot->idx, currentPosition);
  // visited is read after resolvePark, so the frame gets the outcome of this park.
  frame.resolved(parts_.resolver.visited());
  owner_.LoadShooterBubble();
}

}  // namespace play
