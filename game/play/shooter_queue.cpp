/*
 * Decides which kind of bubble goes into the shooter slot and the next slot, and carries out each
 * decision through the scene. A turn starts with LoadShooterBubble, whose loader for the goal type
 * turns the waiting bubble into the shooter and refills the wait. Between loads, swaps and
 * boosters replace what the slots hold, and the launch charge lowers the shot count that the
 * following load reads. The slots themselves hold the kinds, so a kind still needed is read before
 * its bubble is destroyed.
 */
#include "game/play/shooter_queue.h"

#include <algorithm>

#include "engine/time/random.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace play {

using board::BubbleType;
using board::toInt;
using core::Commondata;
using core::G;

namespace {

// The glow template shown instead of the sprite of a booster or reward kind.
int glowEffect(BubbleType kind) {
  switch (kind) {
    case BubbleType::Color13: return 24;
    case BubbleType::Color14: return 25;
    case BubbleType::Color11: return 26;
    // Color12 lands here; the callers pass only Color11 to Color14.
    default: return 27;
  }
}

}  // namespace

BubbleType ShooterQueue::getBullType(int num) {
  // Numbers in the gaps fall back to Color1: 12 stays 12, while 1, 7 and 15 all give Color1.
  const bool same = (num >= 2 && num <= 6) || (num >= 11 && num <= 14) || (num >= 21 && num <= 26) ||
                    (num >= 31 && num <= 40) || num == 51 || num == 52;
  return same ? static_cast<BubbleType>(num) : BubbleType::Color1;
}

bool ShooterQueue::isBoosterOrReward(BubbleType kind) { return toInt(kind) >= 11 && toInt(kind) <= 14; }

std::optional<int> ShooterQueue::loadEffect(BubbleType kind) {
  switch (kind) {
    case BubbleType::Color11: return G.effect_color_3;
    case BubbleType::Color12: return G.effect_color_4;
    case BubbleType::Color13: return G.effect_color_1;
    case BubbleType::Color14: return G.effect_color_2;
    default: return std::nullopt;
  }
}

bool ShooterQueue::onBoard(BubbleType kind) const {
  const std::vector<BubbleType> colours = scene_.boardColours();
  return std::find(colours.begin(), colours.end(), kind) != colours.end();
}

// None lets the scene pick a board colour, so a kind that has left the board is not handed out
// again.
BubbleType ShooterQueue::boardKindOr(BubbleType kind) const { return onBoard(kind) ? kind : BubbleType::None; }

BubbleType ShooterQueue::randomKind() { return boardKindOr(getBullType(random_.range(1, 7))); }

void ShooterQueue::loadEffectFor(ShooterSlot slot) {
  if (const auto kind = scene_.kindIn(slot)) {
    if (const auto effect = loadEffect(*kind)) scene_.createEffect(*effect);
  }
}

void ShooterQueue::LoadShooterBubble() {
  if (state_.iswinorlose) return;
  if (Commondata.current_game_type == core::GoalType::TimeLimit) {
    LoadShoottype_one();
  } else {
    LoadShoottype_two();
  }
  // Runs after the loader so the aim line follows the new shooter, and also when the loader
  // returned early.
  scene_.lineLook(scene_.kindIn(ShooterSlot::Shooter));
  state_.isLineTouch = true;
  state_._fired = false;
  state_._firedJudge = false;
}

void ShooterQueue::LoadShoottype_one() {
  // On an empty board None would have no colour to become.
  if (scene_.boardCount() == 0) return;
  // Guarantees that the next slot has a kind, which the dereference below relies on.
  if (!scene_.kindIn(ShooterSlot::Next)) scene_.make(ShooterSlot::Next, SlotPlace::bullbegin, BubbleType::None);
  const bool reward = Commondata.Combo_RewardBull == 1;
  if (reward) {
    Commondata.Combo_RewardBull = 0;
    scene_.make(ShooterSlot::Shooter, SlotPlace::bullbegin, BubbleType::Color14);
    scene_.changeBullEffect(ShooterSlot::Shooter, glowEffect(BubbleType::Color14));
    scene_.fiveShot();
  } else {
    scene_.make(ShooterSlot::Shooter, SlotPlace::bullbegin, boardKindOr(*scene_.kindIn(ShooterSlot::Next)));
  }
  loadEffectFor(ShooterSlot::Shooter);
  scene_.pathMove(ShooterSlot::Shooter, 1);
  // A reward shot jumps the queue: the waiting bubble keeps its place for the shot after.
  if (reward) return;
  scene_.destroy(ShooterSlot::Next);
  scene_.make(ShooterSlot::Next, SlotPlace::bullbegin, BubbleType::None);
}

// The first load charges its bubble here and later ones are charged at launch. With 2 shots: the
// first load leaves 1 and fills both slots, the launch leaves 0, the second load moves the waiting
// bubble up without a refill, and its launch stays at 0. The third load finds nothing, so exactly
// 2 shots were fired.
void ShooterQueue::LoadShoottype_two() {
  if (scene_.boardCount() == 0) return;
  if (!scene_.kindIn(ShooterSlot::Next)) {
    if (Commondata.current_bull_number > 0) {
      BubbleType b = BubbleType::None;
      // The saved flag limits this to one use. Color5 still passes the board check below when it
      // becomes the shooter.
      if (Commondata.level_number == 1 && scene_.guideShooterBall() == 0) {
        scene_.setGuideShooterBall(1);
        b = BubbleType::Color5;  // the tutorial's first bubble
      } else {
        b = randomKind();
      }
      scene_.make(ShooterSlot::Next, SlotPlace::bullbegin, b);
      --Commondata.current_bull_number;
      scene_.showShots(Commondata.current_bull_number);
    }
  }
  // The previous shooter is a board bubble by now, or gone.
  scene_.release(ShooterSlot::Shooter);

  const std::optional<BubbleType> next = scene_.kindIn(ShooterSlot::Next);
  bool reward = false;
  if (next) {
    if (Commondata.Combo_RewardBull == 1) {
      reward = true;
      Commondata.Combo_RewardBull = 0;
      scene_.make(ShooterSlot::Shooter, SlotPlace::bullbegin, BubbleType::Color13);
      scene_.changeBullEffect(ShooterSlot::Shooter, glowEffect(BubbleType::Color13));
      scene_.fiveShot();
    } else {
      // Checked again because the last shot may have removed this colour since the bubble was
      // queued.
      scene_.make(ShooterSlot::Shooter, SlotPlace::bullbegin, boardKindOr(*next));
    }
    loadEffectFor(ShooterSlot::Shooter);
    scene_.pathMove(ShooterSlot::Shooter, 1);
  }
  // Boosters and reward shots cost nothing, so a load after one at ten plays the sound again.
  if (Commondata.current_bull_number == 10) scene_.playSound(QueueSound::reciprocal_tenball);
  if (reward || !next) return;
  scene_.destroy(ShooterSlot::Next);
  // Not charged here; the launch of this bubble pays for it.
  if (Commondata.current_bull_number > 0) scene_.make(ShooterSlot::Next, SlotPlace::bullbegin, randomKind());
}

void ShooterQueue::ExchangeBull() {
  const std::optional<BubbleType> shooter = scene_.kindIn(ShooterSlot::Shooter);
  const std::optional<BubbleType> next = scene_.kindIn(ShooterSlot::Next);
  // Both slots must be filled, so the last bubble cannot be swapped.
  if (!shooter || !next || isBoosterOrReward(*shooter)) return;
  scene_.destroy(ShooterSlot::Next);
  scene_.make(ShooterSlot::Next, SlotPlace::bullend, *shooter);
  scene_.pathMove(ShooterSlot::Next, 2);
  scene_.destroy(ShooterSlot::Shooter);
  scene_.make(ShooterSlot::Shooter, SlotPlace::bullbegin, *next);
  scene_.pathMove(ShooterSlot::Shooter, 1);
  scene_.playSound(QueueSound::exchange);
  scene_.setExchangeNumber();
}

void ShooterQueue::ExchangeShootBull(int tag) {
  const std::optional<BubbleType> old = scene_.kindIn(ShooterSlot::Shooter);
  if (!old) return;
  scene_.destroy(ShooterSlot::Shooter);
  // With either of these kinds loaded, any tag means cancel, even the other booster's. Example:
  // kind 3 with tag 11 stores 3 and loads Color11; the next call brings 3 back.
  if (*old == BubbleType::Color11 || *old == BubbleType::Color12) {
    // Cancel: the replaced bubble comes back; nothing was charged, the count drops at launch.
    const BubbleType back = static_cast<BubbleType>(state_.bubble_tag);
    scene_.make(ShooterSlot::Shooter, SlotPlace::bullend, back);
    // A reward shot that a booster replaced comes back with its glow.
    if (isBoosterOrReward(back)) scene_.changeBullEffect(ShooterSlot::Shooter, glowEffect(back));
    return;
  }
  state_.bubble_tag = toInt(*old);
  const BubbleType booster = getBullType(tag);
  scene_.make(ShooterSlot::Shooter, SlotPlace::bullend, booster);
  scene_.playSound(QueueSound::getballeffect);
  scene_.changeBullEffect(ShooterSlot::Shooter, booster == BubbleType::Color11 ? 26 : 27);
}

// Unlike ExchangeShootBull this has no cancel branch: it replaces whatever is loaded, Color12
// included, and bubble_tag takes that kind's number.
void ShooterQueue::ExchangeColorBull(int tag) {
  const std::optional<BubbleType> old = scene_.kindIn(ShooterSlot::Shooter);
  if (!old) return;
  scene_.destroy(ShooterSlot::Shooter);
  state_.bubble_tag = toInt(*old);
  scene_.make(ShooterSlot::Shooter, SlotPlace::bullend, getBullType(tag));
  scene_.playSound(QueueSound::getballeffect);
  scene_.changeBullEffect(ShooterSlot::Shooter, 27);
}

void ShooterQueue::startFireTypeTwo() {
  const std::optional<BubbleType> shooter = scene_.kindIn(ShooterSlot::Shooter);
  if (!shooter || isBoosterOrReward(*shooter)) return;
  // The clamp matters for the last bubble, which launches with the count already at 0.
  if (--Commondata.current_bull_number < 0) Commondata.current_bull_number = 0;
  scene_.showShots(Commondata.current_bull_number);
}

}  // namespace play
