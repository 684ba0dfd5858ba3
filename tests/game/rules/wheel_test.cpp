#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/rounded_level.h"
#include "game/rules/shake_rotate.h"
#include "game/rules/unlinked_rotate.h"
#include "game/rules/visited_list.h"
#include "game/rules/wheel_host.h"
#include "game/rules/wheel_turn.h"
#include "tests/game/board/fake_host.h"
#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

constexpr float kFrame = 1.0f / 60;
const engine::Vec3 kPivot{0, 206, 0};

struct TurnCase {
  const char* what;
  engine::Vec3 cannon, parked;
  float clockwise;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

class TurnFor : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnFor, QuarterOfTheAngleSignedBySide) {
  const TurnCase& c = GetParam();
  EXPECT_NEAR(turnFor(c.cannon, c.parked, kPivot), c.clockwise, 1e-3f) << c.what;
}

// A shot from straight below the parked bubble: the way back points down.
INSTANTIATE_TEST_SUITE_P(
    Wheel, TurnFor,
    ::testing::Values(TurnCase{"on the line from the cannon to the pivot", {0, -450, 0}, {0, 60, 0}, 0},
                      TurnCase{"level with the pivot, left", {-200, -450, 0}, {-200, 206, 0}, 22.5f},
                      TurnCase{"level with the pivot, right", {200, -450, 0}, {200, 206, 0}, -22.5f},
                      // Above the pivot, at its x, shot from down left: clockwise, never flipped.
                      TurnCase{"at the pivot's x", {-100, -450, 0}, {0, 300, 0}, 0.25f * 172.4054f},
                      TurnCase{"on the pivot", {0, -450, 0}, {0, 206, 0}, 0}));

TEST(WheelOrientation, TurnsComposeAndEaseTheShortWay) {
  const WheelOrientation upright;
  EXPECT_NEAR(upright.thenClockwise(22.5f).degrees(), -22.5f, 1e-4f);
  EXPECT_NEAR(upright.thenClockwise(22.5f).thenClockwise(-40).degrees(), 17.5f, 1e-4f);
  // From 170 to -170 is 20 degrees through 180, not 340 back through 0.
  const WheelOrientation a = WheelOrientation::fromDegrees(170), b = WheelOrientation::fromDegrees(-170);
  EXPECT_NEAR(a.angleTo(b), 20, 1e-3f);
  const float halfway = nlerp(a, b, 0.5f).degrees();
  EXPECT_NEAR(std::fabs(halfway), 180, 1e-3f);
  const WheelOrientation eased = nlerp(upright, upright.thenClockwise(40), 0.25f);
  EXPECT_LT(eased.degrees(), 0);
  EXPECT_GT(eased.degrees(), -40);
}

// The board controller as the wheel sees it: effects and the fall asked for, and what the
// board held when the fall was asked for.
class FakeWheelHost : public engine::Behaviour, public WheelHost {
 public:
  board::BubbleGrid* grid = nullptr;
  std::vector<engine::Vec3> effects;
  std::vector<int> countsAtDrop;
  void createEffect(int index, engine::Vec3 at) override {
    EXPECT_EQ(index, core::G.effect_boom2);
    effects.push_back(at);
  }
  void dropUnlinkedRotate() override { countsAtDrop.push_back(grid->Count()); }
};

// A wheel of 11 rows turning about its pivot, bubbles under it at their marker-like places.
class WheelTest : public fixtures::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    core::Commondata.current_game_type = core::GoalType::Rotating;
    core::G.rows = 11;
    grid->Reset();
    host = &engine.scenes().active().find("Controller")->addBehaviour<FakeWheelHost>();
    host->grid = grid;
    engine::GameObject& meshes = engine.scenes().active().createObject("-Meshes");
    meshes.transform().setPosition(kPivot);
    wheel = &meshes.addBehaviour<RoundedLevel>();
    field = board::LBRect(-396, -203.77f, 792, 695.54f);
  }

  board::Bubble& onWheel(int row, int col, engine::Vec3 at) {
    board::Bubble& b = put(row, col, 1);
    b.transform().setPosition(at);
    b.transform().setParent(&wheel->transform());
    return b;
  }
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.frame(kFrame);
  }

  FakeWheelHost* host = nullptr;
  RoundedLevel* wheel = nullptr;
  board::LBRect field;
};

TEST_F(WheelTest, EasesToTheTurnAndComesToRestExactly) {
  wheel->Rotate({-200, -450, 0}, {-200, 206, 0}, field, *grid);
  EXPECT_NEAR(wheel->angle, 22.5f, 1e-3f);
  frames(0.1f);
  const float early = wheel->transform().localRotation();
  EXPECT_LT(early, 0);
  EXPECT_GT(early, -22.5f * 0.2f);  // about a frame's share of the rest each frame
  frames(12);
  EXPECT_EQ(wheel->transform().localRotation(), wheel->newRot.degrees());
  EXPECT_NEAR(wheel->transform().localRotation(), -22.5f, 1e-3f);

  wheel->Reset();
  EXPECT_EQ(wheel->transform().localRotation(), 0);
  EXPECT_EQ(wheel->angle, 0);
}

TEST_F(WheelTest, BubbleTurnedPastTheRightEdgePopsAndTheFallFollows) {
  // Up and right of the pivot, 386 out: a clockwise turn brings it past right - r = 360.
  board::Bubble& edge = onWheel(3, 9, {330, 406, 0});
  onWheel(3, 8, {270, 406, 0});
  engine::Ref<board::Bubble> ref = &edge;
  wheel->Rotate({-200, -450, 0}, {-200, 206, 0}, field, *grid);  // 22.5 clockwise
  frames(4);
  ASSERT_FALSE(ref);
  EXPECT_EQ(grid->Get(3, 9), nullptr);
  EXPECT_NE(grid->Get(3, 8), nullptr);
  ASSERT_EQ(host->effects.size(), 1u);
  EXPECT_GT(host->effects[0].x, field.right() - core::G.radius);
  // The fall is asked for once the cell is empty, so what hung from it goes too.
  EXPECT_EQ(host->countsAtDrop, std::vector<int>{1});
}

struct HangCase {
  const char* what;
  std::vector<const char*> rows;  // from row 0
  std::string falls;
};
void PrintTo(const HangCase& c, std::ostream* os) { *os << c.what; }

class HangTest : public fixtures::BoardTest, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HangTest, HangsFromTheCore) {
  core::Commondata.current_game_type = core::GoalType::Rotating;
  core::G.rows = 11;
  grid->Reset();
  const HangCase& c = GetParam();
  int row = 0;
  for (const char* line : c.rows) fill({line}, row++);
  VisitedList visited;
  CellList out{{9, 9}};  // left over from before
  GetUnlinkedRotate(*grid, visited, out);
  EXPECT_EQ(fixtures::cells(out), c.falls) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, HangTest,
    ::testing::Values(
        HangCase{"a chain to the core holds, row 0 does not", {"1", "", "", "- - - 1 1 1", "- - - - 1 53 1"}, "0,0"},
        HangCase{"a core nothing touches falls", {"", "", "", "", "- - - - - 53 - 1"}, "4,5 4,7"},
        HangCase{"an empty core cell still holds its neighbours", {"", "", "", "- - - - 2", "- - - - 2 - 2"}, ""},
        HangCase{"a cut chain falls, far side first by scan order",
                 {"", "", "2 2", "- 2 - - 1", "- - - - 1 53", "", "", "", "", "", "3"},
                 "2,0 2,1 3,1 10,0"}));

class ShakeRotateTest : public WheelTest {
 protected:
  // The bubble template's own answer to the scale tweens' callback.
  struct Answerer : engine::Behaviour {
    void awake() override {
      on("completeAnimation", [] {});
    }
  };
};

TEST_F(ShakeRotateTest, BouncesSeventeenUpAndSettlesLargerButTheCoreKeepsItsSize) {
  board::fakes::FakeHost markers;
  board::Bubble& near = onWheel(4, 4, {-72, 206, 0});
  near.gameObject().addBehaviour<Answerer>();
  board::Bubble& core = put(4, 5, 53);
  core.transform().setPosition(kPivot);
  const float nearY = near.transform().localPosition().y;
  const float coreY = core.transform().localPosition().y;
  float nearTop = nearY, coreTop = coreY;

  BullShakeRotate(*grid, {4, 5}, markers);
  for (float t = 0; t < 1.2f; t += kFrame) {
    engine.frame(kFrame);
    nearTop = std::max(nearTop, near.transform().localPosition().y);
    coreTop = std::max(coreTop, core.transform().localPosition().y);
  }
  // The row's first bubble in scan order gets the strongest push: 17, then 14.
  EXPECT_NEAR(nearTop - nearY, 17, 0.5f);
  EXPECT_NEAR(coreTop - coreY, 14, 0.5f);
  EXPECT_NEAR(near.transform().localPosition().y, nearY, 0.01f);
  EXPECT_NEAR(near.transform().localScale().x, 1.08f, 1e-3f);
  EXPECT_EQ(core.transform().localScale().x, 1);
}

}  // namespace
}  // namespace rules
