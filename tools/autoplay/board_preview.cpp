#include "tools/autoplay/board_preview.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/goal_type.h"
#include "game/play/aim_trace.h"
#include "game/play/board_contact.h"
#include "game/play/bubble_manager.h"
#include "game/play/parking_choice.h"
#include "game/rules/chain_search.h"
#include "game/rules/unlinked_rotate.h"

namespace autoplay {

using board::BubbleType;
using board::Index;

namespace {

constexpr int kBurstSize = 3;

bool rotating() { return core::Commondata.current_game_type == core::GoalType::Rotating; }

}  // namespace

BoardPreview::BoardPreview(play::BubbleManager& manager) : manager_(manager) {}

BoardPreview::~BoardPreview() { undoAll(); }

int BoardPreview::goalType() const { return core::Commondata.current_game_type; }

engine::Vec3 BoardPreview::cellCentre(Index cell) const {
  if (rotating()) return board::Misc::IndexToRotalPosition(cell, manager_);
  return board::Misc::IndexToPosition(manager_.boundRect(), cell, 0);
}

std::optional<Index> BoardPreview::landing(float degrees) {
  // The trace writes its path into the state it is given: a copy, so the aim line never moves.
  attempt::LevelState scratch = manager_.state();
  board::BubbleHost* rotal = rotating() ? &manager_ : nullptr;
  play::BoardContact contact(scratch);
  play::ParkingChoice cells(scratch, contact, rotal);
  play::AimTrace aim(scratch, contact, cells);
  scratch._shootingAngle = degrees;
  aim.trace(manager_.GetShooterPosition(), 0);
  const engine::Vec3 end{scratch.current_x, scratch.current_y, 0};

  board::BubbleGrid& grid = *scratch._grid;
  Index cell = board::Misc::PositionToIndex(scratch._boundRect, end);
  if (rotating()) {
    // The wheel's cells follow its markers: the nearest free cell to where the trace ended.
    std::optional<Index> nearest;
    float best = 0;
    const int rows = std::min(grid.rows(), grid.MaxRow() + 2);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < ((row & 1) != 0 ? core::G.cols - 1 : core::G.cols); ++col) {
        if (grid.Get(row, col) != nullptr) continue;
        const float d = (cellCentre({row, col}).xy() - end.xy()).sqrLength();
        if (!nearest || d < best) {
          nearest = Index(row, col);
          best = d;
        }
      }
    }
    if (!nearest) return std::nullopt;
    cell = *nearest;
  }
  // A taken cell here means the parking choice found nowhere to go: the shot is discarded.
  if (cells.isTaken(cell)) return std::nullopt;
  return cell;
}

ShotEffect BoardPreview::effectOf(Index cell, BubbleType kind) {
  ShotEffect e;
  e.row = cell.row;
  board::BubbleGrid& grid = manager_.bubbleGrid();
  rules::ChainSearch search(grid, visited_);
  for (Index n : board::Misc::GetNeighbours(cell)) {
    if (!rules::IsIndexValid(n.row, n.col) || n.row >= grid.rows()) continue;
    const board::Bubble* b = grid.Get(n);
    if (b == nullptr) continue;
    ++e.neighbours;
    if (b->type() == kind) ++e.sameNeighbours;
  }
  search.GetChain(cell.row, cell.col, kind, chain_);
  if (static_cast<int>(chain_.size()) < kBurstSize) return e;
  e.sameNeighbours = 0;
  e.popped = static_cast<int>(chain_.size());
  // The group leaves for a moment so the hang search sees the board as the park leaves it.
  std::vector<CellEdit> lifted;
  for (Index c : chain_) {
    if (c.row == 0) ++e.topRowCleared;
    if (board::Bubble* b = grid.Get(c)) {
      lifted.push_back({c, b});
      grid.Set(c, nullptr);
    }
  }
  hanging(search, grid);
  e.dropped = static_cast<int>(unlinked_.size());
  for (Index c : unlinked_) {
    const board::Bubble* b = grid.Get(c);
    if (b != nullptr && b->type() == BubbleType::Color51) ++e.rescued;
  }
  for (const CellEdit& edit : lifted) grid.Set(edit.cell, edit.before);
  return e;
}

void BoardPreview::hanging(rules::ChainSearch& search, const board::BubbleGrid& grid) {
  // The wheel's bubbles hang from its core, the others from row 0.
  if (rotating()) rules::GetUnlinkedRotate(grid, visited_, unlinked_);
  else search.GetUnlinked(unlinked_);
}

void BoardPreview::empty(Index cell) {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  if (board::Bubble* b = grid.Get(cell)) {
    cellEdits_.push_back({cell, b});
    grid.Set(cell, nullptr);
  }
}

void BoardPreview::apply(Index cell, board::Bubble& standIn) {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  rules::ChainSearch search(grid, visited_);
  search.GetChain(cell.row, cell.col, standIn.type(), chain_);
  if (static_cast<int>(chain_.size()) >= kBurstSize) {
    const rules::CellList group = chain_;
    for (Index c : group) empty(c);
    hanging(search, grid);
    const rules::CellList loose = unlinked_;
    for (Index c : loose) empty(c);
    return;
  }
  moveEdits_.push_back({&standIn, standIn.transform().position()});
  standIn.transform().setPosition(cellCentre(cell));
  cellEdits_.push_back({cell, nullptr});
  grid.Set(cell, &standIn);
}

void BoardPreview::undoAll() {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  for (auto it = cellEdits_.rbegin(); it != cellEdits_.rend(); ++it) grid.Set(it->cell, it->before);
  for (auto it = moveEdits_.rbegin(); it != moveEdits_.rend(); ++it) it->bubble->transform().setPosition(it->before);
  cellEdits_.clear();
  moveEdits_.clear();
}

std::vector<BubbleType> BoardPreview::dealtColours() const { return manager_.bubbleGrid().GetAllUniqueTypes(); }

}  // namespace autoplay
