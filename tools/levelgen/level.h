#pragma once

#include "tools/levelgen/hex.h"
#include "tools/levelgen/plan.h"

namespace levelgen {

// Level-file numbers of the kinds the generator places.
namespace token {
constexpr int Covered = 20;  // plus the colour: 21..26
constexpr int Obstacle = 31;
constexpr int Vortex = 32;
constexpr int Changer = 33;
constexpr int Bomb = 34;
constexpr int Lightning = 35;
constexpr int BubbleBall = 36;
constexpr int Ice = 37;
constexpr int Snow = 38;
constexpr int PlusThree = 39;
constexpr int MinusThree = 40;
constexpr int Animal = 51;
constexpr int Stone = 52;
constexpr int Core = 53;
constexpr int Monster = 54;
constexpr int Held = 100;  // added to a colour: the bubble has a body that holds a monster
}  // namespace token

constexpr int kindOf(int t) { return t <= 100 ? t : t % 100; }
constexpr bool isColour(int t) { return kindOf(t) >= 1 && kindOf(t) <= 6; }

// A board that only falls or blasts away: it cannot be burst by matching nor
// removes itself when hit.
constexpr bool isStubborn(int t) {
  const int k = kindOf(t);
  return k == token::Obstacle || k == token::Stone || k == token::Vortex || k == token::BubbleBall;
}

struct Level {
  const LevelPlan* plan = nullptr;
  Grid<int> tokens{0, 0};  // 0 for an empty cell
  int shots = 0;           // first line of the shot file
  int quantity = 0;        // goal quantity, the third line
};

}  // namespace levelgen
