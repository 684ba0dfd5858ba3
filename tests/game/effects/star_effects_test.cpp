/*
 * Tests two star displays: stars that fly as the score passes each third of the maximum, and stars
 * that show a level's stored best. For the first, the fixture registers three templates, lets
 * starManager build a set from them once Commondata.LevelLoaded is true, and then raises
 * current_Fraction and steps frames. For the second, it stores a result through GameDataManager
 * and counts the active stars. Both reset Commondata before and after each test, because it is
 * shared outside the engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "game/core/commondata.h"
#include "game/effects/play_star_effect.h"
#include "game/effects/star_manager.h"
#include "game/effects/star_move.h"
#include "game/progress/game_data_manager.h"
#include "tests/game/effects/effects_fakes.h"

namespace effects {
namespace {

using core::Commondata;

constexpr float kFrame = 1.0f / 60;

// Builds a star whose path is six child nodes, 10 units apart going up, so a flight has somewhere
// to go without any scene assets. The Star parameter chooses which of the three move behaviours it
// carries.
template <class Star>
engine::GameObject& plainStar(engine::Scene& scene, const char* name) {
  engine::GameObject& star = scene.createObject(name);
  auto& move = star.addBehaviour<Star>();
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& node = scene.createObject("node", &star.transform());
    node.transform().setLocalPosition({0, 10.0f * static_cast<float>(i), 0});
    move.path.emplace_back(&node);
  }
  return star;
}

class FlyingStarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    // The templates are registered under the names given to the manager further down, and before
    // any frame runs, because the manager makes its stars from those names.
    engine.templates().add("L",
                           [](engine::Scene& s) -> engine::GameObject& { return plainStar<starmoveLeft>(s, "L"); });
    engine.templates().add("M",
                           [](engine::Scene& s) -> engine::GameObject& { return plainStar<starmoveMiddle>(s, "M"); });
    engine.templates().add("R",
                           [](engine::Scene& s) -> engine::GameObject& { return plainStar<starmoveRight>(s, "R"); });
    engine::Scene& scene = engine.scenes().active();
    engine::GameObject& controllerObject = scene.createObject("Controller");
    controllerObject.setTag("BallController");
    controller = &controllerObject.addBehaviour<fakes::FakeController>();
    stars = &scene.createObject("StarManager").addBehaviour<starManager>();
    stars->starLeft = "L";
    stars->starMiddle = "M";
    stars->starRight = "R";
    Commondata.max_Fraction = 3000;
    // Set after the names and the maximum score, so the manager has what it needs when the frames
    // below make it build the stars.
    Commondata.LevelLoaded = true;
    frames(3);
  }
  void TearDown() override { core::resetCommondata(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Asks for the base type StarMove, so one helper works for left, middle and right stars. The
  // star must still exist, as the Ref is followed without a check.
  bool flying(const engine::Ref<engine::GameObject>& star) { return star->getBehaviour<StarMove>()->isMoved; }

  engine::Engine engine{engine::Engine::Options{}};
  fakes::FakeController* controller = nullptr;
  starManager* stars = nullptr;
};

// A score of exactly a third starts the first star; a jump past two thirds starts both in one
// frame, and each lights its own HUD star as its flight ends.
TEST_F(FlyingStarsTest, EachStarFliesWhenItsShareIsReachedAndLightsItsPlace) {
  ASSERT_TRUE(stars->leftobj && stars->middleobj && stars->rightobj);
  EXPECT_FALSE(Commondata.LevelLoaded_starManager) << "made once for this load";
  // A third of 3000 is 1000, so 999 must start nothing. The 2000 set next is exactly two thirds,
  // which counts as reached for the middle star but not for the right one.
  Commondata.current_Fraction = 999;
  frames(1);
  EXPECT_FALSE(flying(stars->leftobj));
  Commondata.current_Fraction = 2000;
  frames(1);
  EXPECT_TRUE(flying(stars->leftobj));
  EXPECT_TRUE(flying(stars->middleobj));
  EXPECT_FALSE(flying(stars->rightobj));
  // Together with the frame above this makes 116 frames, about 1.93 s, just short of the end of
  // the flight. Ten more make 2.1 s.
  frames(115);
  EXPECT_TRUE(controller->starsLit.empty()) << "lit only as the 2 s flight ends";
  frames(10);
  EXPECT_EQ(controller->starsLit, (std::vector<int>{1, 2}));
}

TEST_F(FlyingStarsTest, ScoreEqualToAThirdCounts) {
  Commondata.current_Fraction = 1000;
  frames(1);
  EXPECT_TRUE(flying(stars->leftobj));
}

// A new load makes a new set once the level has reported itself unloaded in between.
TEST_F(FlyingStarsTest, NewLoadMakesNewStars) {
  const engine::Ref<engine::GameObject> first = stars->leftobj;
  // LevelLoaded is still true here, and that alone must not build a second set.
  frames(2);
  EXPECT_EQ(stars->leftobj.get(), first.get());
  Commondata.LevelLoaded = false;
  // A frame has to run while the flag is false so that the manager sees the level as unloaded.
  frames(1);
  Commondata.LevelLoaded = true;
  frames(1);
  EXPECT_NE(stars->leftobj.get(), first.get());
  EXPECT_TRUE(first) << "the earlier stars stay";
}

class BestStarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    Commondata.level_number = 4;
    engine::Scene& scene = engine.scenes().active();
    holder = &scene.createObject("Stars");
    best = &holder->addBehaviour<playStarEffect>();
    // Fills the three star fields through their addresses, each with its own child of the holder.
    for (auto* star : {&best->winStarLeft, &best->winStarMiddle, &best->winStarRight})
      *star = &scene.createObject("star", &holder->transform());
  }
  void TearDown() override { core::resetCommondata(); }
  int shown() const {
    int n = 0;
    // A missing star counts as not shown, which the test with an empty middle star relies on.
    for (const auto& star : {best->winStarLeft, best->winStarMiddle, best->winStarRight})
      n += star && star->activeSelf() ? 1 : 0;
    return n;
  }

  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject* holder = nullptr;
  playStarEffect* best = nullptr;
};

TEST_F(BestStarsTest, ShowsTheStoredBestWhenShownAndWhenAsked) {
  engine.frame(kFrame);
  EXPECT_EQ(shown(), 0) << "a level never completed shows no star";
  progress::GameDataManager::Instance()->setLevelStar(4, 2);
  // The stored number is read again during this call, so no frame is needed before counting. The
  // level stored to is 4, matching level_number in the setup.
  best->SetStarState();
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(best->winStarMiddle->activeSelf());
  progress::GameDataManager::Instance()->setLevelStar(4, 3);
  // Switching the holder off and on must pick up the new value of 3 by itself. SetStarState is not
  // called here, and a frame runs in each state.
  holder->setActive(false);
  engine.frame(kFrame);
  holder->setActive(true);
  engine.frame(kFrame);
  EXPECT_EQ(shown(), 3) << "shown again, read again";
}

TEST_F(BestStarsTest, MissingStarIsSkipped) {
  best->winStarMiddle = nullptr;
  progress::GameDataManager::Instance()->setLevelStar(4, 3);
  best->SetStarState();
  // Three stars are stored but only the left and right ones exist, so two are shown and the empty
  // field is passed over.
  EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace effects
