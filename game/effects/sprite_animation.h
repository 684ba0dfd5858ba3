#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/effects/shooter_host.h"

namespace effects {

// The pup at the cannon, animated step by step from sprite sequences. Its steps are part of the
// shooting rhythm: the nineteenth opening step loads the first shooter and the fourth step of a
// throw fires it, so a throw can only start once the opening is over.
class Sprite_Animation : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  std::vector<engine::Sprite> shoot_left;
  int _now_shoot_ain_left = 0;
  std::vector<engine::Sprite> shoot_middle;
  int _now_shoot_ani_middle = 0;
  std::vector<engine::Sprite> shoot_right;
  int _now_shoot_ani_right = 0;
  std::vector<engine::Sprite> shoot_idle_1;
  int _now_shoot_ani_idle_1 = 0;
  std::vector<engine::Sprite> shoot_idle_2;
  int _now_shoot_ani_idle_2 = 0;
  std::vector<engine::Sprite> shoot_begin;
  int _now_shoot_ani_begin = 0;
  std::vector<engine::Sprite> shoot_win;
  int _now_shoot_ani_win = 0;
  std::vector<engine::Sprite> shoot_faild;
  int _now_shoot_ani_faild = 0;
  std::vector<engine::Sprite> shoot_fivebattle;
  int _now_shoot_ani_fivebattle = 0;
  float Ani_Play_Speed = 0.1f;  // seconds per step; the scene sets it
  float Ani_Play_Time = 0;
  bool _left = false, _middle = false, _right = false, _idle_1 = false, _idle_2 = false, _begin = false, _win = false,
       _faild = false, _fivebattle = false;
  Clip clip_begin, clip_faild, clip_left, clip_middle, clip_right, clip_win, clip_idle1, clip_idle2, clip_5hit;
  engine::Ref<engine::GameObject> controller;
  HostRef bullemanage;

  // Throws; ignored while the opening runs.
  void Shoot_left();
  void Shoot_middle();
  void Shoot_right();
  void Shoot_begin();
  void Shoot_win();
  void Shoot_faild();
  void Shoot_fivebattle();
  void Shoot_idle_1();
  void Shoot_idle_2();
  void fiveShootSound();
  void Range_idle();

  void start() override;
  void update() override;

 private:
  enum class Ending { shot, opening, idle, loop };
  void enter(bool& flag, int& counter);
  void setFiveBattleShown(bool shown);
  void stepState(const std::vector<engine::Sprite>& frames, int& counter, Ending ending);
};

}  // namespace effects
