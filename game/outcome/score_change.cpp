/*
 * Refreshes a number label each frame from the shared score or coin reward, chosen by the object's
 * name. Under other names it prints whatever `number` holds.
 */
#include "game/outcome/score_change.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "game/core/commondata.h"

namespace outcome {

namespace {

// Truncated: a score of 812.7 has not yet reached 813.
int truncated(float score) {
  if (!std::isfinite(score)) return 0;
  // The largest int rounds up to 2147483648 as a float, so >= is needed to catch that value, which
  // no longer fits an int.
  if (score >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (score <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(score);
}

}  // namespace

void ScoreChange::start() {
  number = 0;
  // A label assigned beforehand is kept; the object's own is only the fallback.
  if (!showText) showText = gameObject().getBehaviour<engine::Label>();
}

void ScoreChange::update() {
  const std::string& name = gameObject().name();
  if (name == "ScoreText" || name == "WinScoreText") number = truncated(core::Commondata.current_Fraction);
  else if (name == "winReward") number = core::Commondata.current_level_add_coin;
  if (engine::Label* label = showText.get()) label->text = std::to_string(number);
}

}  // namespace outcome
