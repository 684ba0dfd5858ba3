#pragma once
// Pictures of the play scene (bubbles, pots, the monster) drawn into interface pictures,
// so the goal icons and the guides show exactly what the board shows. They are read from
// the images folder, where the play-scene generator writes them, from the drawn palette's
// own folder where it has the picture.
#include <string>

#include "tools/uiartgen/svg.h"

namespace uiartgen {

void setPlayArtFolder(const std::string& folder);

// Draws the play-scene picture `name` (e.g. "_bubble_37") centred at (cx, cy), scaled so
// its larger side is `size`.
void drawPlayArt(Svg& s, const std::string& name, double cx, double cy, double size, double turnDeg = 0);

}  // namespace uiartgen
