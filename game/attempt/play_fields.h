#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
}
namespace effects {
class Sprite_Animation;
}

namespace attempt {

// The board controller's own per-scene and per-attempt fields that neither the level state nor
// the rules' state structs hold: the panels found at start-up, the goal and star bookkeeping,
// the rotating board's markers and the aim line's dots.
struct PlayFields {
  // Found by name at start-up.
  engine::Ref<engine::GameObject> canvas, planbg, planbg1, planwin, planlose, GameTargetPanel, planbuybubble,
      planbuytime, YouWin, panelFinger, imageNoBubble, imageTimeUp, StarImageLeft, StarImageMiddle, StarImageRight,
      hugePopEffectpos, plane_animation;
  std::array<engine::Ref<engine::GameObject>, 5> traget;  // "traget1" to "traget5"
  engine::Ref<effects::Sprite_Animation> sprite_animation;
  engine::Ref<engine::GameObject> background;  // the copy of the level's background

  engine::Vec3 shoot_point_move;  // screen position of shoot_point
  bool start_can_1 = true, start_can_2 = true, start_can_3 = true;
  bool gamecanstar = false;  // the goal checks may run: the first shot has left
  float Target_current_time = 0;
  int Target_quantity = 0;
  float type_5_wait_time = 0;
  bool loadFailed = false;
  std::string loadError;  // why, naming the file and line

  // Rotating board.
  std::vector<engine::Ref<engine::GameObject>> squares;  // one marker per cell
  engine::Ref<engine::GameObject> Meshes, _Meshes;       // "-Ball" and "-Meshes"

  engine::Ref<engine::GameObject> obj_tuowei;  // the live flight trail
  engine::Ref<engine::GameObject> fiveBattle;  // the five-combo glow, made when first asked for

  // Aim line.
  std::vector<engine::Ref<engine::GameObject>> linearray, linearray_middle, linearray_end;
  std::vector<bool> linearray_middle_bool, linearray_end_bool;
  float angleOfLine = 0, xPoint = 0, yPoint = 0, x1Point = 0, y1Point = 0;
};

}  // namespace attempt
