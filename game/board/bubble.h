#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "game/board/bubble_type.h"

namespace engine {
class GameObject;
}

namespace board {

class BubbleHost;

// Every bubble on the board, in the shooter slots and in flight. The kind must be set in the
// frame the bubble is made, before its start().
class Bubble : public engine::Behaviour {
 public:
  using Type = BubbleType;

  float Ani_Play_Speed = 0.05f;  // seconds per vortex frame
  float Ani_Play_Time = 0;
  int _now__ani = 0;
  std::vector<engine::Sprite> bull_sprite;  // vortex frames
  bool begin_daojishi = false;              // pop countdown running
  float max_time = 0;
  float add_time = 0;
  engine::Ref<engine::GameObject> controller;
  int row = 0;  // own cell, kept on the rotating board only
  int col = 0;
  bool ball_is_Collision = false;  // already counted by a pot or the monster
  int current_level = 1;           // hits still needed

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }

  // Level-file token to kind ("103" -> Color3); throws std::invalid_argument for a non-number.
  static Type CharToType(std::string_view ch);
  // One of the colours, never the same one three times running while another is there.
  static Type GetRandomColorFromList(const std::vector<Type>& all);
  // The last two colours handed out, for the whole run of the program.
  static inline Type _lastOne = Type::None;
  static inline Type _lastTwo = Type::None;

  // The level's board controller, found on "Controller" at start-up; null if there is none.
  BubbleHost* bullemanage() const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  Type type_ = Type::None;
  engine::Ref<engine::Behaviour> bullemanage_;
};

}  // namespace board
