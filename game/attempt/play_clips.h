#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace attempt {

using Clip = std::shared_ptr<engine::AudioClip>;

// The board controller's sound clips, set on the scene object like every other editor field.
// A clip left empty plays nothing.
struct PlayClips {
  Clip gamebg_end, gamebgclip, win, faild, btn_click, stickClip, destroyGroupClip, reboundClip;
  Clip shoot01, shoot02, shoot03, exchange, reciprocal_tenball;
  Clip boom0, boom1, boom2, boom3, cool, good, greate, timeover, daojishi, savedog, dropMonster;
  Clip winflower, winstarone, winstartwo, winstarthree;
  Clip boom_blast, boom_bubbleball, boom_clean, boom_color, boom_covering, boom_transverse, boom_turncolor,
      boom_vortext, boom_ice, boom_snow, boom_zengjia, boom_jianshao;
  Clip getballeffect, shooter_ball_sound, mainscenegetstar, targetPoint;
  Clip nice;  // a combo's second burst: one bell, before cool's two and good's three
};

}  // namespace attempt
