/*
 * Registers the achievements and leaderboards with the game services, giving each its identifier
 * and the name a player reads. Achievements also get a description and a step total.
 */
#include "game/progress/gpgs_ids.h"

#include <string>

#include "engine/sdk/game_services.h"

namespace progress {

void describeAchievements(engine::GameServices& services) {
  using G = GPGSIds;
  const auto steps = [&](const char* id, std::string name, std::string about, int total) {
    services.defineAchievement({id, std::move(name), std::move(about), total});
  };
  // The total repeats the threshold in the identifier, here and in the other stepped entries:
  // passing level 30 takes 30 steps. Change one and the other has to follow.
  steps(G::achievement_pass_level_10, "First steps", "Pass level 10", 10);
  steps(G::achievement_pass_level_30, "On the path", "Pass level 30", 30);
  steps(G::achievement_pass_level_50, "Forest walker", "Pass level 50", 50);
  steps(G::achievement_pass_level_100, "Beachcomber", "Pass level 100", 100);
  steps(G::achievement_pass_level_200, "Top of the map", "Pass level 200", 200);
  steps(G::achievement_get_50_stars, "Starry eyed", "Collect 50 stars", 50);
  steps(G::achievement_get_100_stars, "Star catcher", "Collect 100 stars", 100);
  steps(G::achievement_get_200_stars, "Star keeper", "Collect 200 stars", 200);
  steps(G::achievement_get_300_stars, "Constellation", "Collect 300 stars", 300);
  steps(G::achievement_get_500_stars, "Milky way", "Collect 500 stars", 500);
  steps(G::achievement_get_600_stars, "Every star", "Collect 600 stars", 600);
  // Eleven achievements are defined above, so counting from 0 these six take places 11 to 16; an
  // entry moved across the loop would shift them. The identifier is built from the level, 15
  // giving "achievement_get_3_stars_in_level_15", and has to equal the matching GPGSIds value.
  for (int level : kThreeStarLevels) {
    const std::string id = "achievement_get_3_stars_in_level_" + std::to_string(level);
    // The total is 0 instead of a step count, as the goal is one result on one level.
    services.defineAchievement(
        {id, "Perfect " + std::to_string(level), "Three stars on level " + std::to_string(level), 0});
  }
  steps(G::achievement_use_20_colourballs, "Rainbow maker", "Shoot 20 colour balls", 20);
  steps(G::achievement_use_20_cleanballs, "Spring clean", "Shoot 20 clean balls", 20);
  steps(G::achievement_exchange_100_bubbles, "Quick swap", "Swap 100 bubbles", 100);
  steps(G::achievement_exchange_600_bubbles, "Swap master", "Swap 600 bubbles", 600);
  steps(G::achievement_shoot_5000_bubbles, "Sharpshooter", "Shoot 5000 bubbles", 5000);
  steps(G::achievement_shoot_10000_bubbles, "Bubble storm", "Shoot 10000 bubbles", 10000);
  steps(G::achievement_reward_500_bubbles, "Combo hero", "Earn 500 reward bubbles", 500);
  services.defineLeaderboard({G::leaderboard_completed_levels, "Levels completed"});
  services.defineLeaderboard({G::leaderboard_total_stars_number, "Stars collected"});
}

}  // namespace progress
