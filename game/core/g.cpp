/*
 * Holds the one shared tuning object; a reset assigns a fresh one, more-games links included.
 */
#include "game/core/g.h"

#include "game/core/build_settings.h"

namespace core {

GState::GState() : more_game_url{GLIMMERPOP_MORE_GAME_URL_1, GLIMMERPOP_MORE_GAME_URL_2, GLIMMERPOP_MORE_GAME_URL_3} {}

GState G;

void resetG() { G = GState{}; }

}  // namespace core
