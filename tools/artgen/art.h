#pragma once

#include "tools/artgen/svg.h"

namespace artgen {

// Each writes its part of the play scene's pictures.
void writeBubbles(Output& out);
void writePlayProps(Output& out);
void writePup(Output& out);
void writeMonster(Output& out);
void writeBackgrounds(Output& out);
void writeParticles(Output& out);

}  // namespace artgen
