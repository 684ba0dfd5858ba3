#pragma once

#include <array>

namespace engine {
class GameServices;
}

namespace progress {

// The achievements and leaderboards of the game-services account, by name. The values are the
// account's identifiers (here those of the local account); a different account brings its own.
struct GPGSIds {
  static constexpr const char* achievement_pass_level_10 = "achievement_pass_level_10";
  static constexpr const char* achievement_pass_level_30 = "achievement_pass_level_30";
  static constexpr const char* achievement_pass_level_50 = "achievement_pass_level_50";
  static constexpr const char* achievement_pass_level_100 = "achievement_pass_level_100";
  static constexpr const char* achievement_pass_level_200 = "achievement_pass_level_200";
  static constexpr const char* achievement_get_50_stars = "achievement_get_50_stars";
  static constexpr const char* achievement_get_100_stars = "achievement_get_100_stars";
  static constexpr const char* achievement_get_200_stars = "achievement_get_200_stars";
  static constexpr const char* achievement_get_300_stars = "achievement_get_300_stars";
  static constexpr const char* achievement_get_500_stars = "achievement_get_500_stars";
  static constexpr const char* achievement_get_600_stars = "achievement_get_600_stars";
  static constexpr const char* achievement_get_3_stars_in_level_15 = "achievement_get_3_stars_in_level_15";
  static constexpr const char* achievement_get_3_stars_in_level_22 = "achievement_get_3_stars_in_level_22";
  static constexpr const char* achievement_get_3_stars_in_level_36 = "achievement_get_3_stars_in_level_36";
  static constexpr const char* achievement_get_3_stars_in_level_90 = "achievement_get_3_stars_in_level_90";
  static constexpr const char* achievement_get_3_stars_in_level_109 = "achievement_get_3_stars_in_level_109";
  static constexpr const char* achievement_get_3_stars_in_level_160 = "achievement_get_3_stars_in_level_160";
  static constexpr const char* achievement_use_20_colourballs = "achievement_use_20_colourballs";
  static constexpr const char* achievement_use_20_cleanballs = "achievement_use_20_cleanballs";
  static constexpr const char* achievement_exchange_100_bubbles = "achievement_exchange_100_bubbles";
  static constexpr const char* achievement_exchange_600_bubbles = "achievement_exchange_600_bubbles";
  static constexpr const char* achievement_shoot_5000_bubbles = "achievement_shoot_5000_bubbles";
  static constexpr const char* achievement_shoot_10000_bubbles = "achievement_shoot_10000_bubbles";
  static constexpr const char* achievement_reward_500_bubbles = "achievement_reward_500_bubbles";
  static constexpr const char* leaderboard_completed_levels = "leaderboard_completed_levels";
  static constexpr const char* leaderboard_total_stars_number = "leaderboard_total_stars_number";
};

// Levels whose three-star result unlocks an achievement (indices 11 to 16, in this order).
inline constexpr std::array<int, 6> kThreeStarLevels{15, 22, 36, 90, 109, 160};

// Tells the local account what each achievement and board is called and how many steps it takes.
void describeAchievements(engine::GameServices& services);

}  // namespace progress
