#pragma once

#include <string>

#include "automation/answer.h"
#include "engine/core/engine.h"
#include "game/board/index.h"

namespace play {
class BubbleManager;
}

namespace automation {

// The play scene's board controller ("Controller"), or null when no level is being played.
play::BubbleManager* findController(engine::Engine& engine);

// "playing", "offer" (a buy-more panel is open), "won" or "lost".
std::string outcomeOf(engine::Engine& engine, const play::BubbleManager& manager);

// The guide picture up ("Panel_5"), "gift" while the colour ball flies, or empty.
std::string shownGuide(engine::Engine& engine);
// A guide picture waits for its button.
bool guideWaits(engine::Engine& engine);

// The "state" answer: the scene and the player's purse always; the attempt's fields when a
// level is being played (manager not null).
Json stateReport(engine::Engine& engine, play::BubbleManager* manager);

// Where the centre of cell idx is now (the rotating board's cells follow its markers).
// Throws CommandError for a cell off the board.
engine::Vec3 cellPosition(play::BubbleManager& manager, board::Index idx);

}  // namespace automation
