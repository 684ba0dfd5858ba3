#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/templates.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_clips.h"
#include "game/audio/audio_manager.h"
#include "game/board/misc.h"
#include "game/rules/power_bubbles.h"
#include "game/rules/power_bubbles_scene.h"
#include "game/rules/shot_resolver.h"
#include "tests/game/rules/board_fixture.h"

namespace rules::fixtures {

// The board controller as the specials see it: it records what it was asked to show and makes
// plain board bubbles.
class FakeSpecialsScene : public PowerBubblesScene {
 public:
  explicit FakeSpecialsScene(engine::Scene& scene) : scene_(scene) {}

  void showKind(board::Bubble& bubble, board::BubbleType kind) override { shown[&bubble] = kind; }
  void showCrackedSnow(board::Bubble& bubble) override { cracked.push_back(&bubble); }
  void showShots(int shots) override { label = std::to_string(shots); }
  board::Bubble* makeBoardBubble(board::Index /*cell*/, engine::Vec3 position, board::BubbleType kind) override {
    auto& object = scene_.createObject("bubble");
    object.setTag("ball");
    object.transform().setPosition(position);
    auto& bubble = object.addBehaviour<board::Bubble>();
    bubble.setType(kind);
    made.push_back(&bubble);
    return &bubble;
  }

  std::map<board::Bubble*, board::BubbleType> shown;
  std::vector<board::Bubble*> cracked;
  std::vector<board::Bubble*> made;
  std::string label;

 private:
  engine::Scene& scene_;
};

// A board with the real resolver and specials behind it, every effect template and every
// clip the specials use: a shot is parked with park() and resolved as in play.
class SpecialsTest : public BoardTest {
 protected:
  struct Owner : engine::Behaviour {};

  void SetUp() override {
    BoardTest::SetUp();
    level._grid = grid;
    level._boundRect = board::LBRect(-396, -7779, 792, 570.8f + 7779);
    for (int i = 0; i < 32; ++i) {
      const std::string name = "effect" + std::to_string(i);
      state.ParticleExamples.push_back(name);
      engine.templates().add(name, [name](engine::Scene& s) -> engine::GameObject& { return s.createObject(name); });
    }
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    for (auto [clip, name] : {std::pair{&attempt::PlayClips::boom0, "boom0"},
                              {&attempt::PlayClips::boom1, "boom1"},
                              {&attempt::PlayClips::boom2, "boom2"},
                              {&attempt::PlayClips::boom3, "boom3"},
                              {&attempt::PlayClips::boom_blast, "boom_blast"},
                              {&attempt::PlayClips::boom_clean, "boom_clean"},
                              {&attempt::PlayClips::boom_color, "boom_color"},
                              {&attempt::PlayClips::boom_transverse, "boom_transverse"},
                              {&attempt::PlayClips::boom_snow, "boom_snow"},
                              {&attempt::PlayClips::boom_ice, "boom_ice"},
                              {&attempt::PlayClips::boom_zengjia, "boom_zengjia"},
                              {&attempt::PlayClips::boom_jianshao, "boom_jianshao"},
                              {&attempt::PlayClips::boom_vortext, "boom_vortext"},
                              {&attempt::PlayClips::boom_bubbleball, "boom_bubbleball"},
                              {&attempt::PlayClips::stickClip, "stickClip"}})
      clips.*clip = audio.sound(name);
    resolver.setPowerBubblesScene(&scene);
  }

  // A bubble of `kind` in its cell, at the cell's position.
  board::Bubble& place(int row, int col, int kind) {
    board::Bubble& bubble = put(row, col, kind);
    bubble.transform().setPosition(board::Misc::IndexToPosition(level._boundRect, {row, col}, -1));
    return bubble;
  }

  // Empties a filled cell and drops its bubble.
  void clear(int row, int col) {
    engine::Destroy(grid->Get(row, col)->gameObject());
    grid->Remove({row, col});
  }

  // The fired bubble stored in its cell and resolved in the order of play.
  board::Bubble& park(int row, int col, int kind) {
    board::Bubble& shooter = place(row, col, kind);
    level._shooter = &shooter;
    level._fired = level._firedJudge = true;
    resolver.resolvePark({row, col}, shooter.transform().position());
    return shooter;
  }

  // Times the clip was played so far.
  int played(const std::string& name) const {
    int n = 0;
    for (const auto& info : audio::AudioManager::Instance()->activeAudio())
      if (info.source && info.source->clip() && info.source->clip()->name() == name) ++n;
    return n;
  }
  // Live instances of effect `index`.
  int effects(int index) const {
    int n = 0;
    for (const auto& effect : state.onScreenParticles)
      if (effect && effect->name() == "effect" + std::to_string(index)) ++n;
    return n;
  }
  // Occupied cells of a row, "-" for empty, kinds by number.
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < (r % 2 == 1 ? core::G.cols - 1 : core::G.cols); ++c) {
      if (!text.empty()) text += ' ';
      const board::Bubble* b = grid->Get(r, c);
      text += b ? std::to_string(board::toInt(b->type())) : "-";
    }
    return text;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
  }

  attempt::LevelState level;
  attempt::ResolveState state;
  attempt::PlayClips clips;
  Owner& owner = engine.scenes().active().createObject("Owner").addBehaviour<Owner>();
  ShotResolver resolver{level, state, clips, owner};
  FakeSpecialsScene scene{engine.scenes().active()};
};

}  // namespace rules::fixtures
