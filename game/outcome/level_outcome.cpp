/*
 * Runs the end of a level attempt, linking the board controller on the same object with the goal
 * check, the win sequence and the lose sequence. awake must find that controller first: it builds
 * the three helpers over the controller's own state and only then plugs this object in. From then
 * on WinOrLose turns each verdict into a win or a loss, and the helpers reach sounds, slots,
 * effects and labels back through the GoalScene and EndScene overrides. If awake finds no
 * controller, the helpers stay null and the entry points skip them.
 */
#include "game/outcome/level_outcome.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/resolve_state.h"
#include "game/attempt/scroll_state.h"
#include "game/audio/audio_manager.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/effects/fall_effect.h"
#include "game/effects/play_clip.h"
#include "game/outcome/lose_sequence.h"
#include "game/outcome/win_sequence.h"
#include "game/play/bubble_manager.h"
#include "game/progress/push_data.h"
#include "game/services/full_screen_ad.h"
#include "game/services/mobile_ads_manager.h"

namespace outcome {

namespace {

// Every end of an attempt, won or offered, reports the lifetime counters.
void reportAttemptCounters() {
  if (progress::PushData* push = progress::PushData::Instance()) {
    push->ShootBubbles();
    push->ClickExchangeButton();
    push->RewardBubbles();
  }
}

void showBanner() {
  if (services::MobileAdsManager* ads = services::MobileAdsManager::Instance())
    ads->ShowBannerAds(services::AdPosition::LowerCenter);
}

void hideBanner() {
  if (services::MobileAdsManager* ads = services::MobileAdsManager::Instance()) ads->HideBannerAds();
}

}  // namespace

// The header only forward-declares WinSequence and LoseSequence, so their unique_ptr members need
// these defined where the types are complete.
LevelOutcome::LevelOutcome() = default;
LevelOutcome::~LevelOutcome() = default;

void LevelOutcome::awake() {
  auto* m = gameObject().getBehaviour<play::BubbleManager>();
  if (m == nullptr) {
    engine::log::error("the level's outcome has no board controller on '" + gameObject().name() + "'");
    return;
  }
  manager_ = m;
  // GoalCheck and LoseSequence keep references to the controller's state, not copies, so they work
  // on the same live attempt.
  goals_ = std::make_unique<GoalCheck>(m->fields(), m->resolveState(), m->clips, static_cast<GoalScene&>(*this));
  win_ = std::make_unique<WinSequence>(m->state(), m->scrollState(), m->fields(), m->clips,
                                       static_cast<EndScene&>(*this), *this);
  lose_ = std::make_unique<LoseSequence>(m->state(), m->resolveState(), m->fields(), m->clips,
                                         static_cast<EndScene&>(*this));
  on("showNext0", [this] { win_->showNext0(); });
  on("showNext1", [this] { win_->showNext1(); });
  on("showNext2", [this] {
    win_->showNext2();
    showBanner();
  });
  on("showNext3", [this] { win_->showNext3(); });
  // Last, so the controller never gets an outcome whose sequences are not built yet.
  m->setOutcome(this);
}

void LevelOutcome::onDestroy() {
  // The controller may already be gone, or awake may have found none; otherwise it must let go of
  // this object here.
  if (play::BubbleManager* m = manager_.get()) m->setOutcome(nullptr);
}

play::BubbleManager& LevelOutcome::manager() const { return *manager_; }

// ---- play::OutcomeRules

void LevelOutcome::WinOrLose() {
  if (!goals_) return;
  // The timed rules add this step up, so the check must run once per physics step to keep their
  // clocks right.
  switch (goals_->WinOrLose(engine().time().fixedDeltaTime())) {
    case Verdict::won: winCallback(); break;
    case Verdict::lost: loseCallback(); break;
    case Verdict::undecided: break;
  }
}

void LevelOutcome::winCallback() {
  if (!win_) return;
  win_->winCallback();
  reportAttemptCounters();
}

void LevelOutcome::loseCallback() {
  if (!lose_) return;
  const board::BubbleGrid* grid = manager().state()._grid;
  // Without a grid the row is -1, which the lose sequence turns into 0 rows by adding one.
  lose_->loseCallback(grid != nullptr ? grid->Count() : 0, grid != nullptr ? grid->MaxRow() : -1);
  // Counted when the offer opens, not when the lose panel does, so an attempt bought back into
  // play reports again at its next end.
  reportAttemptCounters();
}

void LevelOutcome::resetbuyBallData() {
  hideBanner();
  if (lose_) lose_->resetbuyBallData();
}

void LevelOutcome::resetbuyTimeData() {
  hideBanner();
  if (lose_) lose_->resetbuyTimeData();
}

// Declined: the banner, then a full-screen ad if one is ready, then the lose panel.
void LevelOutcome::CancerPlayBuy() {
  if (!lose_) return;
  showBanner();
  // A Ref instead of a bare this: the object may be destroyed before the callback runs, which then
  // finds null and stops.
  engine::Ref<LevelOutcome> self = this;
  services::showFullScreenAdThen(this, "LoseAdsCall", [self] {
    if (LevelOutcome* outcome = self.get(); outcome != nullptr && outcome->lose_) outcome->lose_->CancerPlayBuy();
  });
}

void LevelOutcome::LoseCall() {
  if (lose_) lose_->LoseCall();
}

void LevelOutcome::resetOutcome() {
  // The lose sequence holds only references, so it has nothing of its own to reset.
  if (win_) win_->reset();
}

// ---- GoalScene

int LevelOutcome::boardCount() const {
  const board::BubbleGrid* grid = manager().state()._grid;
  return grid != nullptr ? grid->Count() : 0;
}

bool LevelOutcome::shotLeft() const {
  const attempt::LevelState& s = manager().state();
  // With the counter at 0 and one bubble still in the waiting slot this is true, so a loss for
  // want of shots waits until both slots are empty.
  return core::Commondata.current_bull_number > 0 || s._shooter || s._next;
}

void LevelOutcome::playSound(const attempt::Clip& clip) { effects::playClip(engine(), clip); }

// ---- EndScene

void LevelOutcome::playMusic(const attempt::Clip& clip) {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlayMusic(clip, 1);
}

void LevelOutcome::pauseMusic() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PauseMusic();
}

void LevelOutcome::dropBubble(board::Bubble& bubble) {
  const engine::Vec3 p = bubble.transform().position();
  manager().AddBullBoomEffect(bubble.type(), p.x, p.y, p.z);
  if (bubble.gameObject().getBehaviour<effects::FallEffect>() == nullptr)
    bubble.gameObject().addBehaviour<effects::FallEffect>();
}

void LevelOutcome::clearSlots() {
  attempt::LevelState& s = manager().state();
  // Both references are emptied along with the objects, so shotLeft then depends on the counter
  // alone.
  for (engine::Ref<board::Bubble>* slot : {&s._shooter, &s._next}) {
    if (board::Bubble* bubble = slot->get()) engine::Destroy(bubble->gameObject());
    *slot = nullptr;
  }
}

void LevelOutcome::loadShooter() { manager().LoadShooterBubble(); }

board::Bubble* LevelOutcome::makeBonusBubble(board::BubbleType kind) {
  return manager().GetOneBubbleAtPosition(manager().GetShooterPosition(), kind);
}

engine::GameObject* LevelOutcome::makeVortex() {
  return engine().templates().instantiate(manager().xuanwo, manager().GetShooterPosition(), nullptr);
}

void LevelOutcome::showShots(int shots) {
  if (engine::Label* label = manager().ShootBallNumber.get()) label->text = std::to_string(shots);
}

std::optional<engine::Vec3> LevelOutcome::anchor(std::string_view name) {
  engine::GameObject* o = gameObject().scene().find(name);
  if (o == nullptr) return std::nullopt;
  return o->transform().position();
}

void LevelOutcome::effectAt(int index, engine::Vec3 at) { manager().createEffectAt(index, at); }

// The panel controller answers "WinCall" by name wherever it sits under the canvas.
void LevelOutcome::hidePlayButtons() {
  if (engine::GameObject* canvas = manager().fields().canvas.get()) canvas->broadcastMessage("WinCall");
}

}  // namespace outcome
