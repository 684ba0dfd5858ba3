#pragma once

#include "game/board/bubble_type.h"
#include "game/rules/cell_list.h"
#include "game/rules/visited_list.h"

namespace board {
class BubbleGrid;
}

namespace rules {

// 0 <= row < G.rows and 0 <= col < G.cols. An odd row's column 10 passes but is always empty.
bool IsIndexValid(int row, int col);

// The searches after a park: the colour group of a cell and what no longer hangs from row 0.
// A light view over the level's board and its mark grid; all buffers live in the VisitedList.
// Neighbours come in Misc::GetNeighbours order, which fixes the order a group pops in.
class ChainSearch {
 public:
  ChainSearch(const board::BubbleGrid& grid, VisitedList& visited) : _grid(grid), _visited(visited) {}

  // The group of `kind` holding (row, col), breadth-first from that cell, into `out` (cleared,
  // capacity kept). The start cell leads and its own kind is not tested (it holds the shooter).
  // Kinds join only on equal values, so a covered colour never joins its plain colour.
  // The caller passes the shooter's kind and gives no group when there is no shooter.
  void GetChain(int row, int col, board::BubbleType kind, CellList& out);

  // The same search with the cell's own kind (the colour ball's clusters); false and `out`
  // empty for an empty cell. Any kind and any size, one bubble included.
  bool GetWithChain(int row, int col, CellList& out);

  // Valid, unmarked, occupied and of `kind` (never None).
  bool InNewChain(int row, int col, board::BubbleType kind) const;

  // Every occupied cell not connected to row 0, row by row, left to right, into `out`.
  // The marks are left set on exactly the hanging bubbles (GetMax_Cross reads them).
  void GetUnlinked(CellList& out);

 private:
  // IsIndexValid, and inside the board's table should G.rows have grown since it was made.
  bool inBoard(int row, int col) const;
  void clearMarks();

  const board::BubbleGrid& _grid;
  VisitedList& _visited;
};

}  // namespace rules
