#pragma once

#include "game/board/bubble_type.h"
#include "tools/levelgen/hex.h"
#include "tools/levelgen/plan.h"

namespace levelgen {

// Level files hold the game's bubble kinds by number.
using board::BubbleType;
constexpr int number(BubbleType t) { return board::toInt(t); }
constexpr int kindOf(int t) { return number(board::numberToType(t)); }
constexpr bool isColour(int t) { return board::isOrdinaryColor(board::numberToType(t)); }
// The covered kinds Color21..Color26 each hide one colour; placing kCovered covers what is there.
constexpr int covered(int colour) { return number(BubbleType::Color21) - 1 + colour; }
constexpr int kCovered = number(BubbleType::Color21);
constexpr int kHeld = 100;  // added to a colour: the bubble has a body that holds a monster

// A board that only falls or blasts away: it cannot be burst by matching nor
// removes itself when hit.
constexpr bool isStubborn(int t) {
  const int k = kindOf(t);
  return k == number(BubbleType::Color31)      // obstacle
         || k == number(BubbleType::Color52)   // stone
         || k == number(BubbleType::Color32)   // vortex
         || k == number(BubbleType::Color36);  // bubble ball
}

struct Level {
  const LevelPlan* plan = nullptr;
  Grid<int> tokens{0, 0};  // 0 for an empty cell
  int shots = 0;           // first line of the shot file
  int quantity = 0;        // goal quantity, the third line
};

}  // namespace levelgen
