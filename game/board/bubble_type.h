#pragma once

#include <cstdint>

namespace board {

// Bubble kinds. The number is also the matching colour: two bubbles match only
// when their values are equal. Values between the named ones are not kinds but
// can still come out of a level file (e.g. "100"); such a bubble has no picture.
enum class BubbleType : std::int32_t {
  None = 0,
  // ordinary colours
  Color1 = 1,
  Color2 = 2,
  Color3 = 3,
  Color4 = 4,
  Color5 = 5,
  Color6 = 6,
  // shooter-only: clean ball, colour ball, bomb, lightning
  Color11 = 11,
  Color12 = 12,
  Color13 = 13,
  Color14 = 14,
  // covered colours, each uncovers to Color1..Color6
  Color21 = 21,
  Color22 = 22,
  Color23 = 23,
  Color24 = 24,
  Color25 = 25,
  Color26 = 26,
  // board specials
  Color31 = 31,  // obstacle
  Color32 = 32,  // vortex (animated)
  Color33 = 33,  // colour changer
  Color34 = 34,  // bomb bubble
  Color35 = 35,  // row lightning
  Color36 = 36,  // bubble ball
  Color37 = 37,  // ice
  Color38 = 38,  // snow, takes two hits
  Color39 = 39,  // plus three shots
  Color40 = 40,  // minus three shots
  Color51 = 51,  // trapped animal (rescue target)
  Color52 = 52,  // obstacle
  Color53 = 53,  // monster core of the rotating board
  Color54 = 54,  // caught monster, free-falling, never in the grid
};

constexpr std::int32_t toInt(BubbleType t) { return static_cast<std::int32_t>(t); }

// Only these reach the shooter at random.
constexpr bool isOrdinaryColor(BubbleType t) { return toInt(t) >= 1 && toInt(t) <= 6; }

// Level-file number to kind: the hundreds above 100 are a flag for goal type 5 only.
constexpr BubbleType numberToType(std::int32_t t) { return static_cast<BubbleType>(t <= 100 ? t : t % 100); }

}  // namespace board
