// What a player sees on top of the rules: the points rising from a shot, the combo's name, the
// "Reduce motion" switch on the map and what it takes out of the blasts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/palette.h"
#include "game/effects/kind_colour.h"
#include "game/effects/screen_shake.h"
#include "game/progress/motion_setting.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct FeelConsole : testing::GameConsoleFixture {
  // The texts of the live objects called `name`.
  std::vector<std::string> texts(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& object : engine.scenes().active().objects())
      if (object->name() == name && !object->isDestroyed())
        if (auto* mesh = object->getBehaviour<engine::TextMesh>()) found.push_back(mesh->text());
    std::sort(found.begin(), found.end());
    return found;
  }
  // How many sounds of the clip `name` are playing.
  int playing(const std::string& name) {
    int n = 0;
    for (const engine::Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()})
      for (const auto& object : scene->objects())
        for (auto* source : object->getBehaviours<engine::AudioSource>())
          n += source->clip() && source->clip()->name() == name && !object->isDestroyed() ? 1 : 0;
    return n;
  }
  // Fires at the cell and runs frames until the shot has paid, then one more for its looks.
  float fireAt(int row, int col) {
    const float score = ok("state")["score"].get<float>();
    ok("aim " + std::to_string(angleAt(row, col)));
    ok("frames 1");
    ok("release");
    for (int i = 0; i < 300 && ok("state")["score"].get<float>() == score; ++i) ok("frames 1");
    ok("frames 1");
    return ok("state")["score"].get<float>() - score;
  }
};

// Two 3s in row 1 with a 4 hanging under them: a 3 beside them pops three and drops one, at
// destroy_fraction[1] = 20 each. One number rises for the pops and one for the drop, and
// together they are what the score gained.
TEST_F(FeelConsole, ScoreNumbersShowWhatTheShotPaid) {
  ok("levelfile 50 " + kData + "hanging_group_board.txt " + kData + "hanging_group_shots.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("give 3");
  EXPECT_EQ(fireAt(2, 4), 80.0f);
  EXPECT_EQ(texts("score_rise"), (std::vector<std::string>{"+20", "+60"}));
  EXPECT_TRUE(texts("combo_name").empty()) << "a first burst has no name";

  // Numbers and names clear themselves away.
  ok("frames 90");
  EXPECT_TRUE(texts("score_rise").empty());
}

// Each bubble of the group bursts in its own colour; the white sparks stay white.
TEST_F(FeelConsole, BurstsTakeTheBubblesColour) {
  ok("levelfile 50 " + kData + "hanging_group_board.txt " + kData + "hanging_group_shots.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("give 3");
  fireAt(2, 4);
  ok("frames 8");  // the ripple: one pop every 0.05 s
  const engine::Color leaf = core::kindTint(3);
  int coloured = 0, bursts = 0;
  for (const auto& object : engine.scenes().active().objects()) {
    if (object->name() != "effect2" || object->isDestroyed()) continue;
    ++bursts;
    for (auto* marked : object->getBehavioursInChildren<effects::KindColoured>(true)) {
      const engine::Color c = marked->gameObject().getBehaviour<engine::ParticleSystem>()->settings.startColor;
      EXPECT_EQ((engine::Color{c.r, c.g, c.b, 1}), leaf);
      ++coloured;
    }
  }
  EXPECT_EQ(bursts, 3);
  EXPECT_EQ(coloured, 3 * bursts) << "the glow, the ring and the droplets of each";
}

// A run of bursting shots is named from the second on, by the counter the burst reached, and
// the praise climbs with it: one bell, the rules' two and three, then four with the reward.
TEST_F(FeelConsole, TheComboIsNamedAndPraisedAsItGrows) {
  struct Case {
    int before;
    const char* name;
    const char* praise;
  };
  for (const Case& c : {Case{1, "Nice!", "nice"}, Case{2, "Cool!", "cool"}, Case{3, "Great!", "good"},
                        Case{4, "Glimmering!", "greate"}}) {
    ok("levelfile 50 " + kData + "hanging_group_board.txt " + kData + "hanging_group_shots.txt");
    ok("play 50");
    ASSERT_EQ(ok("settle")["settled"], "aiming");
    core::Commondata.Combo_number = c.before;
    ok("give 3");
    fireAt(2, 4);
    EXPECT_EQ(texts("combo_name"), std::vector<std::string>{c.name}) << c.before;
    EXPECT_EQ(playing(c.praise), 1) << c.before;
  }
}

// The row on the map's settings panel flips the saved setting and says which way it stands.
TEST_F(FeelConsole, ReduceMotionIsSwitchedOnTheMapAndKept) {
  ok("scene MainMenuScene");
  ok("click CanvasMenu/TopBar/ButtonSet");
  auto word = [&] {
    engine::GameObject* label = engine.scenes().find("CanvasMenu/planset/ButtonMotion/Label");
    return label != nullptr ? label->getBehaviour<engine::Label>()->text : std::string("(none)");
  };
  EXPECT_EQ(word(), "Off");
  EXPECT_FALSE(progress::reducesMotion(store()));
  ok("click CanvasMenu/planset/ButtonMotion");
  EXPECT_EQ(word(), "On");
  EXPECT_EQ(ok("get ReduceMotion")["value"], 1);
  ok("click CanvasMenu/planset/ButtonMotion");
  EXPECT_EQ(word(), "Off");
  EXPECT_EQ(ok("get ReduceMotion")["value"], 0);
}

int particles(engine::GameObject& effect) {
  int count = 0;
  for (auto* p : effect.getBehavioursInChildren<engine::ParticleSystem>(true)) count += p->settings.burstCount;
  return count;
}

// The bomb and the lightning flash and shake the view; with motion reduced they do neither and
// throw fewer particles, from the next blast on.
TEST_F(FeelConsole, ReducedMotionTakesTheFlashAndShakeOutOfTheBlasts) {
  ok("play 30");
  for (const char* blast : {"effect3", "effect8"}) {
    progress::saveReduceMotion(store(), false);
    engine::GameObject* full = engine.templates().instantiate(blast);
    ASSERT_NE(full, nullptr);
    EXPECT_NE(full->findChild("flash"), nullptr) << blast;
    EXPECT_NE(full->getBehaviour<effects::ShakeOnStart>(), nullptr) << blast;

    progress::saveReduceMotion(store(), true);
    engine::GameObject* gentle = engine.templates().instantiate(blast);
    EXPECT_EQ(gentle->findChild("flash"), nullptr) << blast;
    EXPECT_EQ(gentle->getBehaviour<effects::ShakeOnStart>(), nullptr) << blast;
    EXPECT_LT(particles(*gentle), particles(*full)) << blast;
  }
}

}  // namespace
}  // namespace automation
