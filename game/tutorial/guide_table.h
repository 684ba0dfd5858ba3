#pragma once

#include <optional>
#include <string>

namespace tutorial {

// One guided level: the guide picture it shows (its "Panel_N" child and the stored key
// "guide_Panel_N_edit"), the backdrop it sits on, and the words beside it.
struct Guide {
  int panel = 0;
  bool secondBackdrop = false;  // "bgtwo", the larger frame, instead of "bgone"
};

struct GuideWords {
  const char* title;
  const char* text;  // one or two lines, split at '\n'
};

// The guide of a level, if it has one. Level 5 shows panel 9 (the booster bar) first and then
// panel 5 (the colour ball) with the gift.
std::optional<Guide> guideForLevel(int level);
inline constexpr int kGiftLevel = 5, kGiftPanel = 5;
inline constexpr int kFingerLevel = 1;

// Whether a guide picture is drawn for the larger backdrop.
bool onSecondBackdrop(int panel);

std::string panelName(int panel);  // "Panel_7"
std::string savedKey(int panel);   // "guide_Panel_7_edit"
// What a guide picture shows, in words; every panel 1 to 20 has some.
GuideWords wordsFor(int panel);

}  // namespace tutorial
