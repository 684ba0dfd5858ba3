#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"
#include "game/rules/cell_list.h"
#include "game/rules/visited_list.h"
#include "game/rules/wheel_turn.h"

namespace board {
class Bubble;
class BubbleGrid;
}  // namespace board
namespace attempt {
struct LevelState;
}
namespace play {
class BoardContact;
class BubbleManager;
class ParkingChoice;
}  // namespace play
namespace rules {
class RoundedLevel;
}  // namespace rules

namespace autoplay {

// What a shot parked in a cell would do, by the rules' own group, special and hang searches.
struct ShotEffect {
  int popped = 0;          // the group that bursts, the shot included (0 below three)
  int cleared = 0;         // taken by the specials beside the cell (bombs, ice, snow, +3...)
  int dropped = 0;         // what no longer hangs once those are gone
  int topRowCleared = 0;   // cells of row 0 emptied
  int rescued = 0;         // trapped animals set free (dropped or popped)
  int shotsGained = 0;     // +3 and -3 bubbles beside the cell
  bool coreFalls = false;  // the wheel's core is left with nothing to hold: the level is won
  bool shotStays = false;  // the shot sticks in the cell
  int sameNeighbours = 0;  // bubbles of the shot's kind beside the cell, when nothing bursts
  int neighbours = 0;      // bubbles of any kind beside the cell
  int row = 0;             // the cell's row: a shot that sticks low brings the board down
};

// A look at the live board for the bots: where a shot at an angle comes to rest, by the game's
// own aim trace or flight and its parking choice, and what it would pop and drop. A look ahead edits the
// live board for a moment and puts every cell, position and the wheel's turn back before any
// frame runs, so the game itself never sees it.
//
// On the wheel the look is at the board as it will stand once the wheel has stopped turning
// (bubbles turned out of the field gone), as a person waits for it to stop before aiming; a
// parked look-ahead shot turns the wheel and waits for it again.
class BoardPreview {
 public:
  explicit BoardPreview(play::BubbleManager& manager);
  ~BoardPreview();
  BoardPreview(const BoardPreview&) = delete;
  BoardPreview& operator=(const BoardPreview&) = delete;

  // The cell a shot from the firing slot at `degrees` parks in; none if it would be discarded.
  std::optional<board::Index> landing(float degrees);
  ShotEffect effectOf(board::Index cell, board::BubbleType kind);
  // The shot as parked: what it takes leaves the board, or `stand_in` (a bubble of the shot's
  // kind, which is moved there) stays in the cell; on the wheel, the turn it gives follows.
  void apply(board::Index cell, board::Bubble& standIn);
  // Every edit since the preview began, undone, back to the board it first showed.
  void undoAll();

  // Frames from now until the wheel stands still (0 off the wheel).
  int framesToRest() const { return framesToRest_; }

  // The colours the queue deals from on the board as it now stands.
  std::vector<board::BubbleType> dealtColours() const;
  int goalType() const;

 private:
  struct CellEdit {
    board::Index cell;
    board::Bubble* before;
  };
  struct MoveEdit {  // a stand-in parked by a look-ahead
    board::Bubble* bubble;
    engine::Vec3 before;
    board::Index cell;
  };
  struct Outcome {
    rules::CellList popped;   // the burst group
    rules::CellList cleared;  // taken by specials, the shot's own cell among them
    rules::CellList grown;    // filled by a bubble ball with the shot's kind
    int shotsGained = 0;
    bool shotSwallowed = false;  // a vortex took it
  };
  engine::Vec3 cellCentre(board::Index cell) const;
  std::optional<board::Index> flightLanding(attempt::LevelState& scratch, play::BoardContact& contact,
                                            play::ParkingChoice& cells, float degrees);
  void empty(board::Index cell);
  void emptyAll(const rules::CellList& cells);
  // The group and the specials of a shot of `kind` in `cell`; the board is left as it was.
  Outcome resolve(board::Index cell, board::BubbleType kind);
  // The shot is left in its cell.
  static bool stays(const Outcome& o, board::Index cell);
  // What a booster or reward shot parked in `cell` takes, itself included.
  rules::CellList boosterReach(board::Index cell, board::BubbleType kind);
  bool isStandIn(const board::Bubble* b) const;
  // A slot bubble no look-ahead has parked, to stand in for a shot; null when there is none.
  board::Bubble* spareSlotBubble() const;
  // What no longer hangs, into unlinked_.
  void hanging(const board::BubbleGrid& grid);
  // The wheel eased to `target` frame by frame, dropping what it turns out of the field, as
  // the game does (once a park has handed it the board); the frames it took.
  int turnToRest(rules::WheelOrientation target, bool afterPark);
  void undoTo(std::size_t cells, std::size_t moves, std::size_t turns);

  play::BubbleManager& manager_;
  rules::RoundedLevel* wheel_ = nullptr;
  rules::VisitedList visited_;
  rules::CellList chain_;
  rules::CellList unlinked_;
  std::vector<CellEdit> cellEdits_;
  std::vector<MoveEdit> moveEdits_;
  std::vector<float> turnEdits_;  // the wheel's rotation before each turn
  // Edits up to these make the board at rest the preview starts from; undoAll keeps them.
  std::size_t restCells_ = 0;
  std::size_t restMoves_ = 0;
  std::size_t restTurns_ = 0;
  int framesToRest_ = 0;
};

}  // namespace autoplay
