/*
 * Assembles the board controller and passes calls on to its parts. awake() builds ControllerParts,
 * links the grid and registers the aim line's tween messages; start() hands the scene's objects to
 * the parts and loads the level. From then on update() runs touch input and feedback, and
 * fixedUpdate() advances the shot. Much of the rest forwards calls, from the scene or from parts
 * that reach back through the host interfaces, while the shared state lives in the parts. awake()
 * has to run before the other methods, since they use parts_ without a check.
 */
#include "game/play/bubble_manager.h"

#include <any>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/effects/fraction_script.h"
#include "game/effects/play_clip.h"
#include "game/effects/sprite_animation.h"
#include "game/play/bubble_sprites.h"
#include "game/play/controller_parts.h"
#include "game/progress/game_data_manager.h"

namespace play {

namespace {

// A message without an int becomes -1, which AimLine's range-checked lookup ignores.
int intArg(const engine::MessageArg& arg) {
  if (const int* i = std::any_cast<int>(&arg)) return *i;
  return -1;
}

}  // namespace

// Defaulted here, where controller_parts.h is included and the type owned through parts_ is
// complete for its destruction.
BubbleManager::BubbleManager() = default;
BubbleManager::~BubbleManager() = default;

void BubbleManager::awake() {
  // The same object goes in three times: as owner, as the shooter slots and as the receiver of
  // flight events.
  parts_ =
      std::make_unique<ControllerParts>(*this, static_cast<ShooterScene&>(*this), static_cast<FlightEvents&>(*this));
  parts_->level._grid = gameObject().getBehaviour<board::BubbleGrid>();
  parts_->resolver.setPowerBubblesScene(static_cast<rules::PowerBubblesScene*>(this));
  // These names are the ones AimLine gives its tweens as oncomplete, with this game object as
  // target. If a string changes on one side only, the dots lose their callback: the stream would
  // not loop and rebound dots would stay on at their targets.
  on("complete", [this](const engine::MessageArg& arg) { parts_->line.complete(intArg(arg)); });
  on("completelineMiddle", [this](const engine::MessageArg& arg) { parts_->line.completelineMiddle(intArg(arg)); });
  on("completelineEnd", [this](const engine::MessageArg& arg) { parts_->line.completelineEnd(intArg(arg)); });
}

// The full-screen ad of a level is asked for by the play scene's panel controller when it starts.
void BubbleManager::start() {
  // Cleared at the start of the scene, because the win panel skips its own ad when this is set.
  core::Commondata.isAdsShowed = false;
  attempt::LevelState& s = parts_->level;
  // A grid that was not there yet in awake() is still picked up here, before the level is loaded.
  if (s._grid == nullptr) s._grid = gameObject().getBehaviour<board::BubbleGrid>();
  // The scene references are handed over before LoadNextLevel(), so the parts already have them
  // when the level is set up.
  parts_->scroll.ball_parent = ball_parent;
  parts_->scroll.monstercollider = monstercollider;
  parts_->resolve.SavaAnimation = SavaAnimation;
  parts_->resolve.SavaAnimation_dogbone = SavaAnimation_dogbone;
  // Aim angles are measured from bullend, so the cannon is put on that point to turn about the
  // start of the traced line.
  if (cannon && bullend) cannon->transform().setPosition(bullend->transform().position());
  parts_->levelStart.playBgAndMusic();
  parts_->levelStart.InitPanel();
  parts_->levelStart.initEffect();
  LoadNextLevel();
  startRoutine(parts_->resolver.CheckForDeletedParticles());
}

void BubbleManager::update() {
  parts_->input.step();
  parts_->feedback.show(engine());
}

// The shot moves in the fixed step, apart from the touch input in update(), so its flight does not
// depend on the frame rate.
void BubbleManager::fixedUpdate() { parts_->shot.step(); }

// ---- reading

attempt::LevelState& BubbleManager::state() { return parts_->level; }
const attempt::LevelState& BubbleManager::state() const { return parts_->level; }
// These accessors hand out the parts' own structs and not copies: a write changes the running
// attempt at once, and the reference must not outlive this object.
attempt::ScrollState& BubbleManager::scrollState() { return parts_->scroll; }
attempt::ResolveState& BubbleManager::resolveState() { return parts_->resolve; }
attempt::PlayFields& BubbleManager::fields() { return parts_->fields; }
const board::LBRect& BubbleManager::boundRect() const { return parts_->level._boundRect; }

// Without a slot this is the zero vector, which a caller cannot tell from a slot at the origin.
engine::Vec3 BubbleManager::GetShooterPosition() const {
  return bullend ? bullend->transform().position() : engine::Vec3{};
}

engine::Vec3 BubbleManager::GetNextPosition() const {
  return bullbegin ? bullbegin->transform().position() : engine::Vec3{};
}

int BubbleManager::Target_quantity() const { return parts_->fields.Target_quantity; }
int BubbleManager::Target_current_number() const { return parts_->resolve.Target_current_number; }
bool BubbleManager::loadFailed() const { return parts_->fields.loadFailed; }
const std::string& BubbleManager::loadError() const { return parts_->fields.loadError; }

// Gathers the conditions that AimInput::step() and HandleTouchEnded() apply, plus a failed load.
// True does not promise that a touch is taken: its position and the isFingerTouch and isCanTouch
// pair can still turn it away.
bool BubbleManager::aimingOpen() const {
  const attempt::LevelState& s = parts_->level;
  const effects::Sprite_Animation* character = parts_->fields.sprite_animation.get();
  return s._shooter && s.isLineTouch && parts_->scroll.ball_is_move && !isGuide && !s._fired && !s._firedJudge &&
         !s.iswinorlose && !core::Commondata.game_is_pause && !(character != nullptr && character->_begin) &&
         !parts_->fields.loadFailed;
}

// Changes the waiting shooter in place and refuses when there is none or a shot is under way.
// Type, sprite and aim line change together; the type alone would leave the ball and the dots
// showing the old kind.
bool BubbleManager::giveShooter(board::BubbleType kind) {
  board::Bubble* shooter = parts_->level._shooter.get();
  if (shooter == nullptr || parts_->level._fired) return false;
  shooter->setType(kind);
  if (auto* renderer = shooter->gameObject().getBehaviour<engine::SpriteRenderer>())
    renderer->setSprite(getBubbleSprite(kind));
  parts_->line.lineLook(kind);
  return true;
}

// ---- the outcome

void BubbleManager::WinOrLose() {
  // outcome_ may be null; the calls of this group then do nothing.
  if (outcome_ != nullptr) outcome_->WinOrLose();
}

void BubbleManager::resetbuyBallData() {
  if (outcome_ != nullptr) outcome_->resetbuyBallData();
}

void BubbleManager::resetbuyTimeData() {
  if (outcome_ != nullptr) outcome_->resetbuyTimeData();
}

void BubbleManager::CancerPlayBuy() {
  if (outcome_ != nullptr) outcome_->CancerPlayBuy();
}

void BubbleManager::resetOutcome() {
  if (outcome_ != nullptr) outcome_->resetOutcome();
}

int BubbleManager::getTargetCurNum() const { return parts_->resolver.getTargetCurNum(); }

// ---- operations

void BubbleManager::LoadNextLevel() { parts_->levelStart.LoadNextLevel(); }
void BubbleManager::initData() { parts_->levelStart.initData(); }

board::Bubble* BubbleManager::GetOneBubbleAtPosition(engine::Vec3 position, board::BubbleType type) {
  return parts_->levelStart.GetOneBubbleAtPosition(position, type);
}

void BubbleManager::setStarImage(int tag, bool var) { parts_->levelStart.setStarImage(tag, var); }
// Adds to the running total: calls with 50 and 30 raise it by 80.
void BubbleManager::ScoreChange(int score) { core::Commondata.current_Fraction += static_cast<float>(score); }
void BubbleManager::createEffectAt(int index, engine::Vec3 at) {
  parts_->resolver.createEffect(index, at.x, at.y, at.z);
}

void BubbleManager::playbgMusic() { parts_->levelStart.playbgMusic(); }
engine::GameObject* BubbleManager::GetSquare(int row, int col) { return parts_->wheel.GetSquare(row, col); }
void BubbleManager::ResetSquare() { parts_->wheel.ResetSquare(); }

// The three touch handlers bypass the checks in AimInput::step(), so a caller has to ask
// aimingOpen() first.
void BubbleManager::HandleTouchBegan(engine::Vec2 f) { parts_->input.HandleTouchBegan(f); }
void BubbleManager::HandleTouchMoved(engine::Vec2 f) { parts_->input.HandleTouchMoved(f); }
void BubbleManager::HandleTouchEnded(engine::Vec2 f) { parts_->input.HandleTouchEnded(f); }
void BubbleManager::ClearLingArrayPoint() { parts_->line.ClearLingArrayPoint(); }

void BubbleManager::StartFire() { parts_->shot.StartFire(); }
void BubbleManager::ParkBubble(engine::Vec3 currentPosition) { parts_->shot.ParkBubble(currentPosition); }
void BubbleManager::LoadShooterBubble() { parts_->queue.LoadShooterBubble(); }
void BubbleManager::ExchangeBull() { parts_->queue.ExchangeBull(); }
void BubbleManager::ExchangeShootBull(int tag) { parts_->queue.ExchangeShootBull(tag); }
void BubbleManager::ExchangeColorBull(int tag) { parts_->queue.ExchangeColorBull(tag); }

// The label is read back from the data manager and not taken from num, so it shows the stored
// count after the change. Without a manager neither the count nor the label changes.
void BubbleManager::ChangeCleanBallNum(int num, int price) {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr) return;
  data->setNumCleanBull(num, price);
  if (p_clean) p_clean->text = std::to_string(data->getNumCleanBull());
}

// Works like ChangeCleanBallNum(), for the other counter and its p_color label.
void BubbleManager::ChangeClourBallNum(int num, int price) {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr) return;
  data->setNumClourBull(num, price);
  if (p_color) p_color->text = std::to_string(data->getNumClourBull());
}

// ---- board::BubbleHost

board::BubbleGrid& BubbleManager::bubbleGrid() { return *parts_->level._grid; }

void BubbleManager::AddBullBoomEffect(board::BubbleType kind, float x, float y, float z) {
  parts_->resolver.AddBullBoomEffect(kind, x, y, z);
}

// Shows the number only; the total is changed through ScoreChange(). If the template gives no
// object, nothing is shown.
void BubbleManager::spawnFraction(engine::Vec3 position, int fraction_num) {
  engine::GameObject* text = engine().templates().instantiate(fraction, position, nullptr);
  if (text == nullptr) return;
  if (auto* score = text->getBehaviour<effects::FractionScript>()) score->setNumber(fraction_num);
}

std::shared_ptr<engine::AudioClip> BubbleManager::shooter_ball_sound() { return clips.shooter_ball_sound; }

// ---- effects::ShooterHost

engine::GameObject* BubbleManager::fiveBattleEffect() {
  attempt::PlayFields& f = parts_->fields;
  // The glow is made on the first request, at the slot's place at that time, and then reused. It
  // starts inactive, so the caller has to switch it on. Testing the Ref means that a glow which
  // has since gone is made anew; with no template name the result is null.
  if (!f.fiveBattle && !five_battle_effect.empty()) {
    engine::GameObject* glow = engine().templates().instantiate(five_battle_effect, GetShooterPosition(), nullptr);
    if (glow != nullptr) glow->setActive(false);
    f.fiveBattle = glow;
  }
  return f.fiveBattle.get();
}

bool BubbleManager::outcomeDecided() const { return parts_->level.iswinorlose; }
int BubbleManager::targetCurrentNumber() const { return parts_->resolve.Target_current_number; }

// ---- rules::CatchHost

void BubbleManager::monsterCaught() { ++parts_->resolve.Target_current_number; }
engine::Vec3 BubbleManager::collectPoint() const { return parts_->resolve.saveEnd; }

// ---- rules::WheelHost

void BubbleManager::createEffect(int index, engine::Vec3 at) { parts_->resolver.createEffect(index, at.x, at.y, at.z); }
void BubbleManager::dropUnlinkedRotate() { parts_->resolver.OnUnlink(0, 0); }

// ---- FlightEvents

void BubbleManager::onRebound() { effects::playClip(engine(), clips.reboundClip); }

// ---- rules::PowerBubblesScene

void BubbleManager::showKind(board::Bubble& bubble, board::BubbleType kind) {
  // Only the picture changes; the bubble's type is not set here, unlike in giveShooter().
  if (auto* renderer = bubble.gameObject().getBehaviour<engine::SpriteRenderer>())
    renderer->setSprite(getBubbleSprite(kind));
}

void BubbleManager::showCrackedSnow(board::Bubble& bubble) {
  // Again just the sprite: the bubble keeps its type while it looks cracked.
  if (auto* renderer = bubble.gameObject().getBehaviour<engine::SpriteRenderer>())
    renderer->setSprite(crackedSnowSprite());
}

board::Bubble* BubbleManager::makeBoardBubble(board::Index cell, engine::Vec3 position, board::BubbleType kind) {
  // On the wheel the cell's place is its marker, wherever the turn has taken it.
  if (core::Commondata.current_game_type == core::GoalType::Rotating) position = parts_->cells.cellPosition(cell);
  // The position must be final by now, since the bubble is created there and only then held by the
  // frame under its cell. When none can be made, the null goes back to the caller, who has to test
  // for it.
  board::Bubble* bubble = GetOneBubbleAtPosition(position, kind);
  if (bubble != nullptr) parts_->frame().hold(*bubble, cell);
  return bubble;
}

}  // namespace play
