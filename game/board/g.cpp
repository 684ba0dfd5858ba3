/*
 * Fills more_game_url on construction, so resetG restores the links with the defaults.
 */
#include "game/board/g.h"

#include "game/board/build_settings.h"

namespace board {

GState::GState() : more_game_url{GLIMMERPOP_MORE_GAME_URL_1, GLIMMERPOP_MORE_GAME_URL_2, GLIMMERPOP_MORE_GAME_URL_3} {}

GState G;

void resetG() { G = GState{}; }

}  // namespace board
