#pragma once

#include <string>
#include "game/core/goal_type.h"

namespace core {

// Mutable game state that outlives a scene change. There is one shared copy,
// `core::Commondata`; every field is written by the subsystem that owns it and
// the level start resets the per-attempt ones. Field names are the game's own.
struct CommondataState {
  bool game_is_first_loading = true;
  bool button_is_first_loading = true;
  bool rate_can_loading = false;
  bool menulayer_iscanplay = true;
  int menulayer_button = 0;
  int level_number = 1;
  bool game_is_pause = false;
  bool game_save_data = false;
  int game_music = 1;  // G.open / G.close
  int game_sound = 1;
  bool game_win_or_lose = false;
  int current_bull_number = 0;
  float current_Fraction = 0;
  float max_Fraction = 0;
  int Combo_number = 0;
  int Combo_RewardBull = 0;
  int current_game_star = 0;
  int current_game_type = GoalType::TimeLimit;
  int current_target_quliity = 1;
  int current_game_time = 0;
  int current_heart_num = 0;
  int current_level_add_coin = 0;
  int current_coin_number = 0;
  int current_clourbull_num = 3;
  int current_cleanbull_num = 3;
  bool top_target_show = false;
  bool LevelLoaded = false;
  bool UI_win_isvisble = false;
  bool UI_panel_show = false;
  bool LevelLoaded_starManager = true;
  std::string apdroidAppUrl;   // store link of this game (build setting)
  std::string googleShareUrl;  // store web page of this game (build setting)
  bool dogcan_move = false;
  bool isNext = false;
  bool isAdsShowed = false;
  bool time_model_show = false;
  bool FirstLoad = true;

  CommondataState();
};

extern CommondataState Commondata;

// Puts every field back to its program-start value (for tests).
void resetCommondata();

}  // namespace core
