/*
 * Update runs only while the object is shown, so it compares frame numbers to notice a new
 * showing. SetStarState then reads the stored stars, hides all three and lights the earned ones.
 */
#include "game/effects/play_star_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/core/commondata.h"
#include "game/progress/game_data_manager.h"

namespace effects {

void playStarEffect::update() {
  // A gap in the frames this ran in means the object was hidden meanwhile: shown again now.
  const std::uint64_t frame = engine().time().frameCount();
  // Last run at frame 100, a run at 101 changes nothing, but one at 105 refreshes.
  if (!seen_ || frame > lastFrame_ + 1) SetStarState();
  seen_ = true;
  lastFrame_ = frame;
}

void playStarEffect::SetStarState() {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  winStarNum = data != nullptr ? data->getLevelStar(core::Commondata.level_number) : 0;
  // Cleared first, or stars from a better level would stay lit.
  setVisbile(false);
  playEffect();
}

void playStarEffect::setVisbile(bool visible) {
  for (const engine::Ref<engine::GameObject>& star : {winStarLeft, winStarMiddle, winStarRight})
    if (engine::GameObject* s = star.get()) s->setActive(visible);
}

void playStarEffect::playEffect() {
  // Also keeps the loop below within the three entries.
  if (winStarNum < 1 || winStarNum > 3) return;
  const engine::Ref<engine::GameObject>* stars[] = {&winStarLeft, &winStarMiddle, &winStarRight};
  for (int i = 0; i < winStarNum; ++i)
    if (engine::GameObject* s = stars[i]->get()) s->setActive(true);
}

}  // namespace effects
