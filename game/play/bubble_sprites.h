#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/board/bubble_type.h"

namespace play {

// The look of a kind: the picture "_bubble_<kind>" for the kinds that have one (1 to 6, 11 to
// 14, 21 to 26, 31 to 40, 51, 52), no sprite for any other number.
engine::Sprite getBubbleSprite(board::BubbleType kind);
// Snow after its first hit.
engine::Sprite crackedSnowSprite();
// Pictures by name, in order (the vortex frames).
std::vector<engine::Sprite> bubbleFrames(const std::vector<std::string>& names);

}  // namespace play
