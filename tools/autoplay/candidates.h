#pragma once

#include <optional>
#include <vector>

#include "game/board/bubble_type.h"
#include "game/board/index.h"
#include "tools/autoplay/board_preview.h"

namespace autoplay {

// A distinct shot: every aim that parks the same bubble in the same cell is one candidate,
// aimed at the middle of its run of angles so a shaky hand still finds the cell.
struct Candidate {
  float angle = 90;
  bool swap = false;
  board::Index cell;
  board::BubbleType kind = board::BubbleType::None;
  double value = 0;
};

inline constexpr int kAimAngles = 60;

// The game holds the aim between these.
float lowestAim();
float highestAim();

// `angles` aims evenly over the game's range for a bubble of `kind`.
std::vector<Candidate> candidatesFor(BoardPreview& preview, board::BubbleType kind, bool swap, int angles);

// How much a shot's effect is worth towards the level's goal.
double valueOf(const ShotEffect& effect, int goalType);

}  // namespace autoplay
