/*
 * Hides the win banner's game object when the "youWinClose" message reaches it.
 */
#include "game/outcome/you_win.h"

#include "engine/core/game_object.h"

namespace outcome {

void YouWin::awake() {
  on("youWinClose", [this] { youWinClose(); });
}

void YouWin::youWinClose() { gameObject().setActive(false); }

}  // namespace outcome
