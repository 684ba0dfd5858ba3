#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"
#include "game/rules/cell_list.h"
#include "game/rules/visited_list.h"

namespace board {
class Bubble;
class BubbleGrid;
}  // namespace board
namespace rules {
class ChainSearch;
}
namespace play {
class BubbleManager;
}

namespace autoplay {

// What a shot parked in a cell would do, by the rules' own group and hang searches.
struct ShotEffect {
  int popped = 0;          // the group that bursts, the shot included (0 below three)
  int dropped = 0;         // what no longer hangs once the group is gone
  int topRowCleared = 0;   // cells of row 0 emptied
  int rescued = 0;         // trapped animals set free (dropped or popped)
  int sameNeighbours = 0;  // bubbles of the shot's kind beside the cell, when nothing bursts
  int neighbours = 0;      // bubbles of any kind beside the cell
  int row = 0;             // the cell's row: a shot that sticks low brings the board down
};

// A look at the live board for the bots: where a shot at an angle comes to rest, by the game's
// own aim trace (its flight steps, walls, contact and parking choice), and what it would pop
// and drop. A look ahead edits the live board for a moment and puts every cell and position
// back before any frame runs, so the game itself never sees it.
class BoardPreview {
 public:
  explicit BoardPreview(play::BubbleManager& manager);
  ~BoardPreview();
  BoardPreview(const BoardPreview&) = delete;
  BoardPreview& operator=(const BoardPreview&) = delete;

  // The cell a shot from the firing slot at `degrees` parks in; none if it would be discarded.
  std::optional<board::Index> landing(float degrees);
  ShotEffect effectOf(board::Index cell, board::BubbleType kind);
  // The shot as parked: its group and what falls leave the board, or `stand_in` (a bubble of
  // the shot's kind, which is moved there) stays in the cell.
  void apply(board::Index cell, board::Bubble& standIn);
  // Every edit since the preview began, undone.
  void undoAll();

  // The colours the queue deals from on the board as it now stands.
  std::vector<board::BubbleType> dealtColours() const;
  int goalType() const;

 private:
  struct CellEdit {
    board::Index cell;
    board::Bubble* before;
  };
  struct MoveEdit {
    board::Bubble* bubble;
    engine::Vec3 before;
  };
  engine::Vec3 cellCentre(board::Index cell) const;
  void empty(board::Index cell);
  // What no longer hangs, into unlinked_.
  void hanging(rules::ChainSearch& search, const board::BubbleGrid& grid);

  play::BubbleManager& manager_;
  rules::VisitedList visited_;
  rules::CellList chain_;
  rules::CellList unlinked_;
  std::vector<CellEdit> cellEdits_;
  std::vector<MoveEdit> moveEdits_;
};

}  // namespace autoplay
