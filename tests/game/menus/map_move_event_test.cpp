/*
 * Checks the arithmetic behind the map menu: how far a drag, the wheel or the keys move the map,
 * which pages are made around a level, and when the rating panel is offered. The drag tests work
 * on a live MapMoveEvent in an engine scene, while the other two call static functions with tables
 * of cases.
 */
#include "game/menus/map_move_event.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/menus/main_menu.h"

namespace menus {
namespace {

struct MapDrag : ::testing::Test {
  MapDrag() : engine(engine::Engine::Options{}) {
    engine::GameObject& content = engine.scenes().active().createObject("map");
    mover = &content.addBehaviour<MapMoveEvent>();
    mover->map = &content;
  }
  // One drag step of d pixels upwards from the content at height h; the content's height after.
  float dragFrom(float h, float d) {
    mover->setHeight(h);
    mover->touchBegan({100, 300});
    mover->touchMoved({100, 300 + d});
    return mover->height();
  }
  engine::Engine engine;
  MapMoveEvent* mover = nullptr;
};

TEST_F(MapDrag, AStepMovesAThirdOfTheFingerAndNeverAcrossABound) {
  struct Case {
    float from, drag, to;
  };
  // The factor is 0.3, so 100 pixels move 30. A step that would cross a bound is dropped whole,
  // not cut short: from 12400, 20 pixels reach 12406, but 40 would reach 12412 and leave the
  // height at 12400.
  for (const Case& c : {Case{0, 100, 30}, Case{0, -100, -30}, Case{12400, 20, 12406}, Case{12400, 40, 12400},
                        Case{-12240, -20, -12240}, Case{-12200, -40, -12212}})
    EXPECT_FLOAT_EQ(dragFrom(c.from, c.drag), c.to) << c.from << " dragged " << c.drag;
}

TEST_F(MapDrag, DraggingOnStopsShortOfTheBoundAndTheDragGoesOnFromThere) {
  mover->setHeight(12300);
  mover->touchBegan({0, 0});
  for (float y = 10; y <= 1000; y += 10) mover->touchMoved({0, y});
  EXPECT_LE(mover->height(), mover->max_y);
  EXPECT_GT(mover->height(), mover->max_y - 10) << "small steps come close to the bound";
  // A finger moving back down is followed at once: each accepted step starts the next.
  const float before = mover->height();
  // From 1000 to 990 is 10 pixels, so 3 units down. The step to 1000 was itself refused, yet the
  // next one is measured from there.
  mover->touchMoved({0, 990});
  EXPECT_FLOAT_EQ(mover->height(), before - 3);
}

TEST_F(MapDrag, WheelAndKeysStayInsideTheBounds) {
  mover->setHeight(12000);
  // Unlike a drag, scrolling is clamped, so too large a step lands exactly on the bound.
  mover->scrollBy(1000);
  EXPECT_FLOAT_EQ(mover->height(), mover->max_y);
  mover->scrollBy(-30000);
  EXPECT_FLOAT_EQ(mover->height(), mover->min_y);
}

TEST(MapPages, TheStartMakesThePagesAroundTheLevelShown) {
  struct Case {
    int level;
    std::vector<int> pages;
  };
  // Level 100 gives 100 / 10 = 10 and one page on either side. Pages outside 0 to 19 drop out,
  // which leaves 200 with page 19 alone and 210 with none. Level 10 makes two pages, level 11
  // three.
  for (const Case& c :
       {Case{1, {0, 1}}, Case{10, {0, 1}}, Case{11, {0, 1, 2}}, Case{100, {9, 10, 11}}, Case{189, {17, 18, 19}},
        Case{190, {18, 19}}, Case{199, {18, 19}}, Case{200, {19}}, Case{210, {}}})
    EXPECT_EQ(MapMoveEvent::pagesAround(c.level), c.pages) << "level " << c.level;
}

TEST(RatePanel, OpensAfterAWinOnEveryTenthLevelUntilRated) {
  struct Case {
    int passed, rated;
    bool won;
    int rateLevel;
    bool offered;
  };
  // The last row has everything in place but a rate level equal to the levels passed, and that
  // alone stops the offer.
  for (const Case& c :
       {Case{20, 0, true, 0, true}, Case{10, 0, true, 0, true}, Case{0, 0, true, 0, false}, Case{25, 0, true, 0, false},
        Case{20, 0, false, 0, false}, Case{20, 1, true, 0, false}, Case{20, 0, true, 20, false}})
    EXPECT_EQ(MainMenu::shouldOfferRate(c.passed, c.rated, c.won, c.rateLevel), c.offered)
        << c.passed << " passed, rated " << c.rated << ", won " << c.won << ", rate level " << c.rateLevel;
}

}  // namespace
}  // namespace menus
