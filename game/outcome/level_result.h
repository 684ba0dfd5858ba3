#pragma once

namespace outcome {

// The end of a win: the stars by the score, then the life back, the best stars, the coins for
// bettering them and the level passed, stored together. A first pass also sends the map's
// figure walking to the next level, which only shows what is already stored.
void Manipulationdata();

}  // namespace outcome
