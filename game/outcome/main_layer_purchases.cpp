// The swap button, the two boosters with their coin panels and the offers before a loss.
#include "engine/core/game_object.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/outcome/main_layer_manager.h"
#include "game/play/bubble_manager.h"
#include "game/progress/game_data_manager.h"

namespace outcome {

using core::Commondata;
using core::G;

namespace {

// These tags name a booster between its button, ExchangeShootBull and the board.
constexpr int kCleanBall = 11, kColourBall = 12;

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Without a data manager the balance reads as 0, so a purchase with a positive price is refused.
int coins() {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  return data != nullptr ? data->getCoinCountNumber() : 0;
}

}  // namespace

// The sound plays before the check, so a refused swap is still heard. Setting game_is_pause before
// the board is called makes a second press return early for as long as the flag stays set.
void MainLayerManager::ExchangeBull() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(exchange_click);
  play::BubbleManager* board = bullemanage.get();
  if (Commondata.game_is_pause || board == nullptr || board->state()._fired) return;
  lock();
  Commondata.game_is_pause = true;
  board->ExchangeBull();
}

void MainLayerManager::ExchangeShootBull(int tag) {
  click();
  // Only the two boosters have buttons; any other tag must not leave the game paused.
  if (Commondata.game_is_pause || (tag != kColourBall && tag != kCleanBall)) return;
  Commondata.game_is_pause = true;
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  // A missing data manager counts as owning none, which leads to the purchase panel rather than to
  // a throw.
  const int owned = data == nullptr ? 0 : tag == kColourBall ? data->getNumClourBull() : data->getNumCleanBull();
  if (owned <= 0) {
    if (tag == kColourBall) openBoosterPanel(plan_clour, notEnoughtclor);
    else openBoosterPanel(plan_clean, notEnoughtclean);
    return;
  }
  lock();
  // The tag goes on to the board unchanged; the count owned is only read here, not reduced.
  if (play::BubbleManager* board = bullemanage.get()) board->ExchangeShootBull(tag);
}

// Stays paused until the panel closes.
void MainLayerManager::openBoosterPanel(engine::Ref<engine::GameObject>& panel,
                                        engine::Ref<engine::GameObject>& marker) {
  show(panel, true);
  show(planbg, true);
  // The marker shows only when the coins fall short: were the price 50, 49 coins would show it and
  // 50 would hide it.
  show(marker, coins() < G.price_props);
}

// The balance is checked again at the moment of buying. The ball and its price go to the board in
// one call, as +1 and a negative amount, so no coins are deducted here. The panel closes whether
// or not the purchase went through, and the closing method plays the click.
void MainLayerManager::Plan_buy_clour() {
  if (coins() >= G.price_props)
    if (play::BubbleManager* board = bullemanage.get()) board->ChangeClourBallNum(1, -G.price_props);
  ClosePlanBuyClour();
}

void MainLayerManager::Plan_buy_Clean() {
  if (coins() >= G.price_props)
    if (play::BubbleManager* board = bullemanage.get()) board->ChangeCleanBallNum(1, -G.price_props);
  ClosePlanBuyClean();
}

void MainLayerManager::ClosePlanBuyClour() {
  lock();
  show(plan_clour, false);
  show(planbg, false);
  click();
}

void MainLayerManager::ClosePlanBuyClean() {
  lock();
  show(plan_clean, false);
  show(planbg, false);
  click();
}

// Each offer hands buyExtra the board method that grants it and the method that closes its own
// panel.
void MainLayerManager::Plan_buy_bubbles() {
  buyExtra(&play::BubbleManager::resetbuyBallData, &MainLayerManager::ClosePlanBuyBubbles);
}

void MainLayerManager::Plan_buy_times() {
  buyExtra(&play::BubbleManager::resetbuyTimeData, &MainLayerManager::ClosePlanBuyTimes);
}

// Both offers cost the same; too few coins counts as "no thanks", so the lose panel comes up
// over the same backdrop.
void MainLayerManager::buyExtra(void (play::BubbleManager::*grant)(), void (MainLayerManager::*close)()) {
  if (coins() < G.price_bubbles) {
    // cancelPlanBuy has no click of its own, so it is played here; on the paid path the closing
    // method plays it.
    click();
    cancelPlanBuy();
    return;
  }
  // Here the coins are deducted directly, because the grant methods take no price, unlike the
  // booster calls.
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) data->AddCoinNumber(-G.price_bubbles);
  if (play::BubbleManager* board = bullemanage.get()) (board->*grant)();
  (this->*close)();
}

void MainLayerManager::ClosePlanBuyBubbles() {
  lock();
  show(plan_bubble, false);
  show(planbg, false);
  click();
}

void MainLayerManager::ClosePlanBuyTimes() {
  lock();
  show(plan_time, false);
  show(planbg, false);
  click();
}

// Only the offer's panel is hidden, and planbg is left as it is. The goal type decides which of
// the two was open: plan_time in time levels, plan_bubble in all others.
void MainLayerManager::cancelPlanBuy() {
  show(Commondata.current_game_type == core::GoalType::TimeLimit ? plan_time : plan_bubble, false);
  if (play::BubbleManager* board = bullemanage.get()) board->CancerPlayBuy();
}

}  // namespace outcome
