/*
 * Plays the star sequence of the win panel. update() polls a flag in Commondata, copies the star
 * count and starts the playEffect() routine, which shrinks the stars, pops the earned ones at
 * fixed intervals and then invokes DelayCall by name. DelayCall() either shows the button row at
 * once or runs a full-screen ad first and leaves the buttons to GameWinCall().
 */
#include "game/outcome/win_star_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animation.h"
#include "game/core/commondata.h"
#include "game/effects/play_clip.h"
#include "game/services/full_screen_ad.h"
#include "game/services/mobile_ads_manager.h"

namespace outcome {

using core::Commondata;

namespace {

// Also the delay between the last star and DelayCall, so a change here moves the buttons too.
constexpr float kBetweenStars = 0.5f;

// Null when the star is not set or carries no Animation; pop() accepts that and plays just the
// sound.
engine::Animation* animationOf(const engine::Ref<engine::GameObject>& star) {
  return star ? star->getBehaviour<engine::Animation>() : nullptr;
}

}  // namespace

void winStarEffect::awake() {
  // playEffect() reaches the method through this name, so the string here and the ones given to
  // invoke() must match.
  on("DelayCall", [this] { DelayCall(); });
}

void winStarEffect::start() {
  starLeft = animationOf(winStarLeft);
  starMiddle = animationOf(winStarMiddle);
  starRight = animationOf(winStarRight);
}

void winStarEffect::update() {
  // The flag is a one-shot request: it is cleared in the same update, so one win starts one
  // routine and not one per frame.
  if (!Commondata.UI_win_isvisble) return;
  winStarNum = Commondata.current_game_star;
  startRoutine(playEffect());
  Commondata.UI_win_isvisble = false;
}

void winStarEffect::pop(const engine::Ref<engine::Animation>& star, const std::shared_ptr<engine::AudioClip>& sound) {
  if (engine::Animation* animation = star.get()) animation->play();
  effects::playClip(engine(), sound);
}

engine::Routine winStarEffect::playEffect() {
  // A star not earned stays out of sight; the earned ones pop in from nothing. The buttons of
  // an earlier win on this panel wait for the stars again.
  if (engine::GameObject* buttons = BottomButton.get()) buttons->setActive(false);
  for (const engine::Ref<engine::GameObject>& star : {winStarLeft, winStarMiddle, winStarRight})
    if (engine::GameObject* s = star.get()) s->transform().setLocalScale({0, 0, 1});
  // A count outside 1 to 3 plays no star but still schedules DelayCall, so the panel gets its
  // buttons back.
  if (winStarNum < 1 || winStarNum > 3) {
    engine::log::error("winstar Num is error");
    invoke("DelayCall", kBetweenStars);
    co_return;
  }
  // With dealy at 0.5, three stars pop at about 0.5, 1.0 and 1.5, and DelayCall follows at 2.0; a
  // single star brings it at 1.0.
  co_await engine::Wait(dealy);
  pop(starLeft, one1);
  if (winStarNum >= 2) {
    co_await engine::Wait(kBetweenStars);
    pop(starMiddle, one2);
  }
  if (winStarNum == 3) {
    co_await engine::Wait(kBetweenStars);
    pop(starRight, one3);
  }
  invoke("DelayCall", kBetweenStars);
}

// Even levels may put a full-screen ad before the buttons, unless the attempt showed one.
void winStarEffect::DelayCall() {
  services::MobileAdsManager* ads = services::MobileAdsManager::Instance();
  const bool even = Commondata.level_number % 2 == 0;
  // The null test has to come first because a later term uses ads. Level 7 goes straight to the
  // buttons; level 8 goes on to the ad only if one is ready and none was shown.
  if (ads == nullptr || !even || !ads->IsInterstitialReady() || Commondata.isAdsShowed) {
    if (engine::GameObject* buttons = BottomButton.get()) buttons->setActive(true);
    return;
  }
  ads->HideBannerAds();
  // Captured beside this so that the callback can test whether the behaviour still exists before
  // it calls a member.
  engine::Ref<engine::Behaviour> self = ref();
  services::showFullScreenAdThen(this, "GameWinCall", [self, this] {
    if (self) GameWinCall();
  });
}

void winStarEffect::GameWinCall() {
  if (engine::GameObject* buttons = BottomButton.get()) buttons->setActive(true);
}

}  // namespace outcome
