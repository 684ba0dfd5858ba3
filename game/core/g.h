/*
 * Gives the game its tuning numbers, effect list positions and saved-settings keys through one
 * shared object. The static constexpr members are compile-time constants and take no room in the
 * object; only rows, rowsInData and more_game_url live in it and can differ at run time. The
 * constructor and the object itself are in g.cpp, so code that reads only the constants depends on
 * no start-up order.
 */
#pragma once

#include <array>
#include <string>

namespace core {

// Board and economy tuning, effect indices and saved-settings key names. There
// is one shared copy, `core::G`. Most members are constants; `rows` and
// `rowsInData` change with every level load, `more_game_url` is a build setting.
struct GState {
  // In world units. A cell is two radii wide, so neighbours in a row are 72 apart and odd rows
  // start 36 further right.
  static constexpr float radius = 36;
  int rows = 250;  // 11 on the rotating board
  // Cells of an even row, columns 0..10; an odd row holds one less, 0..9.
  static constexpr int cols = 11;
  int rowsInData = 22;
  // The two limits lie 75 to either side of 90; changing one alone would make the range lopsided.
  static constexpr float shootingMinAngle = 15;
  static constexpr float shootingMaxAngle = 165;
  static constexpr float bubbleSpeed = 30;
  // Dogpath stops counting here: once level 200 is passed, the current level stays 200.
  static constexpr int GameMaxLevel = 200;
  // Entry i is (i + 1) * 10, for i from 0 to 9; an index must be kept within that range before it
  // is used.
  static constexpr std::array<float, 10> destroy_fraction{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  static constexpr float bull_fraction = 275;
  static constexpr float Surplus_bull_fraction = 1000;

  // Positions in the board controller's effect list (effect1..effect32 -> 0..31).
  static constexpr int effect_firework_blue = 0;
  // Positions count from 0 and effect names from 1, so effect2 is position 1. An entry inserted
  // into the list shifts every later number.
  static constexpr int effect_boom2 = 1;
  static constexpr int effect_boom3 = 2;
  static constexpr int effect_lianji = 3;
  static constexpr int effect_firework_orange = 4;
  static constexpr int effect_firework_green = 5;
  static constexpr int effect_firework_red = 6;
  static constexpr int effect_Lightning = 7;
  static constexpr int effect_small_firework1 = 8;
  static constexpr int effect_small_firework2 = 9;
  static constexpr int effect_small_firework3 = 10;
  static constexpr int effect_small_firework4 = 11;
  static constexpr int effect_changeColorBull = 12;
  static constexpr int effect_addBull = 13;
  static constexpr int effect_Swirl = 14;
  static constexpr int effect_Cover = 15;
  static constexpr int effect_AppearProps1 = 16;
  static constexpr int effect_AppearProps2 = 17;
  static constexpr int effect_4fireworks = 18;
  static constexpr int effect_color_1 = 19;
  static constexpr int effect_color_2 = 20;
  static constexpr int effect_color_3 = 21;
  static constexpr int effect_color_4 = 22;
  // 23 to 26 are unnamed
  static constexpr int effect_binboom = 27;
  // Position 28 is effect29. The gap above has to stay, as closing it would point these names at
  // other list entries.
  static constexpr int effect_xueboom = 28;
  static constexpr int effect_zengjiabushuboom = 29;
  static constexpr int effect_jianshaobushuboom = 30;
  static constexpr int effect_cleanBallEffect = 31;

  static constexpr int get_one_star_get_coin = 20;
  static constexpr int get_two_star_get_coin = 30;
  static constexpr int get_three_star_get_coin = 50;
  static constexpr int price_props = 10;
  static constexpr int every_heart_time = 10;  // minutes per life
  static constexpr int price_bubbles = 12;
  static constexpr int price_heart = 1000;
  std::array<std::string, 3> more_game_url;

  // Saved-settings keys.
  static constexpr const char* sound_name = "Zodaza_Sound";
  // These strings name values already stored on players' devices: with a changed spelling the old
  // value is no longer found, and two settings sharing a string would overwrite each other.
  static constexpr const char* music_name = "Zodaza_music";
  static constexpr const char* level_star = "Zodaza_level_star";
  static constexpr const char* level_name = "Zodaza_level_name";
  static constexpr const char* count_coin_number = "Zodaza_count_coin_number";
  static constexpr const char* count_heart_number = "Zodaza_count_heart_number";
  static constexpr const char* heart_time = "Zodaza_heart_time";
  static constexpr const char* level_coin = "Zodaza_level_coin";
  static constexpr const char* bull_clour_num = "Zodaza_clour_num";
  static constexpr const char* bull_clean_num = "Zodaza_clean_num";
  // The guide keys go without the Zodaza_ prefix and differ only in their number, which has to
  // stay in step with the constant's.
  static constexpr const char* guide_1 = "guide_Panel_1_edit";
  static constexpr const char* guide_2 = "guide_Panel_2_edit";
  static constexpr const char* guide_3 = "guide_Panel_3_edit";
  static constexpr const char* guide_4 = "guide_Panel_4_edit";
  static constexpr const char* guide_5 = "guide_Panel_5_edit";
  static constexpr const char* guide_6 = "guide_Panel_6_edit";
  static constexpr const char* guide_7 = "guide_Panel_7_edit";
  static constexpr const char* guide_8 = "guide_Panel_8_edit";
  static constexpr const char* guide_9 = "guide_Panel_9_edit";
  static constexpr const char* guide_10 = "guide_Panel_10_edit";
  static constexpr const char* guide_11 = "guide_Panel_11_edit";
  static constexpr const char* guide_12 = "guide_Panel_12_edit";
  static constexpr const char* guide_13 = "guide_Panel_13_edit";
  static constexpr const char* guide_14 = "guide_Panel_14_edit";
  static constexpr const char* guide_15 = "guide_Panel_15_edit";
  static constexpr const char* guide_16 = "guide_Panel_16_edit";
  static constexpr const char* guide_17 = "guide_Panel_17_edit";
  static constexpr const char* guide_18 = "guide_Panel_18_edit";
  static constexpr const char* guide_19 = "guide_Panel_19_edit";
  static constexpr const char* guide_20 = "guide_Panel_20_edit";
  static constexpr const char* guide_shooter = "guide_shooter_ball";
  static constexpr const char* reward = "reward_number";
  // The string says Rain where the constant says Rainbow; search for the string when tracing the
  // saved value.
  static constexpr const char* taskRainbowNumber = "TaskRainNumber";
  static constexpr const char* taskCleanNumber = "TaskCleanNumber";
  static constexpr const char* taskExchangeNumber = "TaskExchangeNumber";
  static constexpr const char* taskShootNumber = "TaskShootNumber";
  static constexpr const char* taskBatterNumber = "TaskBatterNumber";

  // Values of Commondata.game_music and game_sound.
  static constexpr int open = 1;
  // Commondata starts both switches at 1, so music and sound are open until something sets them to
  // 0.
  static constexpr int close = 0;

  // Defined in g.cpp, which keeps the build settings' macros out of the files that include this
  // header.
  GState();
};

// Its strings are filled during program start-up, so a static initialiser in another file must not
// read more_game_url: it may run first.
extern GState G;

// Puts rows and rowsInData back to their program-start values (for tests).
void resetG();

}  // namespace core
