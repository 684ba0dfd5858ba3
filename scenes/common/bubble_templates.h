#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The board's templates: the bubbles ("ball", "ball_51", "ball_53", "ball_54"), the cell marker
// "Mesh", the aim dot "LineQiu", "five_battle_effect", "fraction", the rescue and top-row
// collectables, the win vortex "xuanwo" and the backgrounds "Prefabs/BG1".."Prefabs/BG4".
void addBoardTemplates(engine::Engine& engine);

// The name of the cell-marker template.
inline constexpr const char* kMarkerTemplate = "Mesh";

}  // namespace scenes
