#pragma once

#include "automation/answer.h"
#include "engine/core/engine.h"

namespace automation {

// What "state" adds on the title and the map: the panels open; on the map also its view
// ("map": content height and bounds, the levels on screen, the buttons that exist, the
// highlighted level, whether the figure walks) and the lives clock ("lives_clock": lives, the
// clock text and the seconds until full). On the play screen: the panels open. Everywhere: the
// path of the button the focus ring is on ("focus"), or null.
void addMenuState(engine::Engine& engine, Json& answer);

}  // namespace automation
