/*
 * Sends the player's progress to the platform's game services. A report checks signedIn, reads its
 * figures from GameDataManager or Commondata, and hands them to increment, unlockLevelStar or
 * reportScore together with an entry of one of the two id tables. The tables are addressed by
 * position, so their order and the indexes in the methods must change together. SaveAllServiceData
 * runs through the reports in one go.
 */
#include "game/progress/push_data.h"

#include <algorithm>

#include "engine/sdk/sdk_system.h"
#include "game/core/commondata.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/gpgs_ids.h"

namespace progress {

namespace {

using G = GPGSIds;

const char* kLevelLog = "IncrementAchievement Level == ";
const char* kCounterLog = "IncrementAchievement Rainbow == ";

std::string boolText(bool b) { return b ? "True" : "False"; }

// Dereferences the instance unchecked, so the manager must exist before a report gets past its
// sign-in check.
GameDataManager& data() { return *GameDataManager::Instance(); }

}  // namespace

// Positions 0 to 4 are levels passed, 5 to 10 total stars, 11 to 16 three stars on a given level,
// and 17 to 23 balls and bubbles used. An id inserted in the middle would shift the later ones
// under the wrong reports.
const std::array<std::string, 24> PushData::googleAchievementId{
    G::achievement_pass_level_10,
    G::achievement_pass_level_30,
    G::achievement_pass_level_50,
    G::achievement_pass_level_100,
    G::achievement_pass_level_200,
    G::achievement_get_50_stars,
    G::achievement_get_100_stars,
    G::achievement_get_200_stars,
    G::achievement_get_300_stars,
    G::achievement_get_500_stars,
    G::achievement_get_600_stars,
    G::achievement_get_3_stars_in_level_15,
    G::achievement_get_3_stars_in_level_22,
    G::achievement_get_3_stars_in_level_36,
    G::achievement_get_3_stars_in_level_90,
    G::achievement_get_3_stars_in_level_109,
    G::achievement_get_3_stars_in_level_160,
    G::achievement_use_20_colourballs,
    G::achievement_use_20_cleanballs,
    G::achievement_exchange_100_bubbles,
    G::achievement_exchange_600_bubbles,
    G::achievement_shoot_5000_bubbles,
    G::achievement_shoot_10000_bubbles,
    G::achievement_reward_500_bubbles,
};

// Leaderboards sends the level to entry 0 and the star total to entry 1.
const std::array<std::string, 2> PushData::googleLoaderBoardId{G::leaderboard_completed_levels,
                                                               G::leaderboard_total_stars_number};

void PushData::awake() { describeAchievements(services()); }

engine::GameServices& PushData::services() { return engine::SdkSystem::of(engine()).gameServices(); }

bool PushData::signedIn() { return services().isAuthenticated(); }

void PushData::increment(std::size_t index, int steps, const char* logText) {
  // The text is copied into a string that the callback captures by value, so the callback does not
  // depend on the caller's pointer if it runs after this method has returned.
  const std::string text = logText;
  services().incrementAchievement(googleAchievementId[index], steps,
                                  [text](bool ok) { engine::log::info(text + boolText(ok)); });
}

void PushData::PushLevelMessage(int /*increment*/) {
  if (!signedIn()) return;
  // The parameter is unused; all five level achievements get the same saved level number.
  const int steps = data().getLevelNumber();
  for (std::size_t i = 0; i <= 4; ++i) increment(i, steps, kLevelLog);
}

void PushData::PushStarMessage(int /*res*/) {
  if (!signedIn()) return;
  const int steps = getStarNumber();
  for (std::size_t i = 5; i <= 10; ++i) increment(i, steps, kLevelLog);
}

// The loop runs one past the level number: with 12 it adds the stars of levels 1 to 13.
int PushData::getStarNumber() {
  int sum = 0;
  for (int n = 1; n <= data().getLevelNumber() + 1; ++n) sum += data().getLevelStar(n);
  return sum;
}

// Leaves the sign-in check to its callers. A level that is not in kThreeStarLevels has no
// achievement of its own, and nothing is sent for it.
void PushData::unlockLevelStar(int level) {
  const auto* at = std::find(kThreeStarLevels.begin(), kThreeStarLevels.end(), level);
  if (at == kThreeStarLevels.end()) return;
  // Entry 0 of kThreeStarLevels goes with id 11 and entry 2 with id 13, so that list must keep the
  // order of the ids from 11 on and hold no more than six levels.
  const std::size_t index = 11 + static_cast<std::size_t>(at - kThreeStarLevels.begin());
  services().reportProgress(googleAchievementId[index], 100,
                            [](bool) { engine::log::info("UnlockAchievement == success"); });
}

// The star count is not looked at here, so a call stands for three stars on the current level.
void PushData::PushLevelStarMessage() {
  if (!signedIn()) return;
  unlockLevelStar(core::Commondata.level_number);
}

void PushData::ShootRainbow() {
  if (signedIn()) increment(17, data().getRainbowNumber(), kCounterLog);
}

void PushData::ShootCleanBall() {
  if (signedIn()) increment(18, data().getCleanNumber(), kCounterLog);
}

void PushData::ClickExchangeButton() {
  if (!signedIn()) return;
  // One total feeds both exchange achievements, the one for 100 bubbles and the one for 600.
  const int steps = data().getExchangeNumber();
  increment(19, steps, kCounterLog);
  increment(20, steps, kCounterLog);
}

void PushData::ShootBubbles() {
  if (!signedIn()) return;
  const int steps = data().getShootNumber();
  increment(21, steps, kCounterLog);
  increment(22, steps, kCounterLog);
}

void PushData::RewardBubbles() {
  if (signedIn()) increment(23, data().getBatterNumber(), kCounterLog);
}

void PushData::Leaderboards() {
  if (!signedIn()) return;
  // Both scores rest on this level and not on the saved level number that getStarNumber uses: at
  // level 5 the boards get 5 and the stars of levels 1 to 5.
  const int level = core::Commondata.level_number;
  int stars = 0;
  for (int n = 1; n <= level; ++n) stars += data().getLevelStar(n);
  services().reportScore(level, googleLoaderBoardId[0],
                         [](bool ok) { engine::log::info("ReportScore Commondata.level_number == " + boolText(ok)); });
  services().reportScore(stars, googleLoaderBoardId[1],
                         [](bool ok) { engine::log::info("ReportScore star number == " + boolText(ok)); });
}

void PushData::SaveAllServiceData() {
  engine::log::info("------------------------SaveAllServiceData-------------------------");
  // The 1 passed here and on the next call has no effect, as both methods read their own totals.
  PushLevelMessage(1);
  PushStarMessage(1);
  // On sign-in only levels already finished with three stars are unlocked: the level being
  // looked at now may have fewer.
  if (signedIn())
    for (int level : kThreeStarLevels)
      if (data().getLevelStar(level) >= 3) unlockLevelStar(level);
  ShootRainbow();
  ShootCleanBall();
  ClickExchangeButton();
  ShootBubbles();
  RewardBubbles();
  Leaderboards();
}

}  // namespace progress
