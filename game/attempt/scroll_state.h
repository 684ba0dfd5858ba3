#pragma once

#include <vector>
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace board {
class Bubble;
}

namespace attempt {

// The controller's scroll fields, for one level attempt. The level start sets
// current_max_rows = last_row_count = G.rowsInData and is_first_loader = true.
struct ScrollState {
  int current_max_rows = 0;  // lowest row still hanging, found after each shot
  int last_row_count = 0;    // the row the board is scrolled to
  bool is_first_loader = true;
  bool ball_is_move = true;                               // the board is at rest; touches are ignored while false
  engine::Ref<engine::GameObject> ball_parent;            // parent of every board bubble
  std::vector<engine::Ref<engine::GameObject>> top_nume;  // goal type 2 markers, one per column
  engine::Ref<engine::GameObject> monstercollider;        // goal type 5 catching area
  std::vector<engine::Ref<board::Bubble>> ball_54_list;   // goal type 5 free monster bubbles
};

}  // namespace attempt
