#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "game/board/bubble_type.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace board {

class BubbleHost;

// Every bubble on the board, in the shooter slots and in flight: a sprite on an object tagged
// "ball". The kind must be set in the frame the bubble is made, before its start().
// Answers the messages "complete", "canShootbull" and "completeshoot".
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
  std::shared_ptr<engine::AudioClip> boom;  // played when the countdown ends
  int row = 0;                              // own cell, kept on the rotating board only
  int col = 0;
  bool ball_is_Collision = false;  // already counted by a pot or the monster
  int current_level = 1;           // hits still needed

  Type type() const { return type_; }
  void setType(Type type);

  // Level-file token to kind ("103" -> Color3); throws std::invalid_argument for a non-number.
  static Type CharToType(std::string_view ch);
  // One of the colours, never the same one three times running while another is there.
  static Type GetRandomColorFromList(const std::vector<Type>& all);
  // The last two colours handed out, for the whole run of the program.
  static inline Type _lastOne = Type::None;
  static inline Type _lastTwo = Type::None;

  // The level's board controller, found on "Controller" at start-up; null if there is none.
  BubbleHost* bullemanage() const;

  // Starts the pop countdown: the bubble pops `time` seconds from now with the sound `bo`.
  void BeginRemove(float time, std::shared_ptr<engine::AudioClip> bo);
  // The pop: burst effect, the object destroyed, the sound.
  void RemoveSelf();
  // Shows the next vortex frame.
  void BullSpriteChange();
  // End of the slide into the firing slot; nothing to do.
  void complete() {}
  // End of the bonus path: a short hop up and to the right, then completeshoot().
  void canShootbull();
  // The bonus score text where the bubble is, and the bubble gone.
  void completeshoot();
  // End-of-level bonus: after `wait` seconds thrown upwards as a physics body.
  engine::Routine ShooterBall(float wait);

  void awake() override;
  void start() override;
  void update() override;

 private:
  // A countdown runs or the vortex turns: update() has something to do.
  bool busy() const { return begin_daojishi || type_ == Type::Color32; }

  Type type_ = Type::None;
  engine::Ref<engine::Behaviour> bullemanage_;
};

}  // namespace board
