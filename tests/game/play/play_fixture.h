/*
 * Builds a small playing field without the rest of the game and flies shots across it. Each test
 * starts with reset globals, an empty grid on a fresh engine and a level state that names that
 * grid and its bounds; contact, cell choice, flight and aim are all constructed on this one state.
 * put, board and cell turn row and column into positions through the same bounds, so a bubble put
 * in a cell sits exactly where cell says. fly repeats single flight steps and asks the cell choice
 * where the shot ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/aim_trace.h"
#include "game/play/board_contact.h"
#include "game/play/flight.h"
#include "game/play/parking_choice.h"

namespace play::testing_support {

class CountingEvents : public FlightEvents {
 public:
  int rebounds = 0;
  void onRebound() override { ++rebounds; }
};

// A field like the one in play: 792 wide around x = 0, top at 570.8, firing slot at (0, -520).
class PlayFixture : public testing::Test {
 protected:
  static constexpr float kTop = 570.8f;
  static constexpr float kBottom = -7779.0f;
  static constexpr float r = core::G.radius;
  const engine::Vec3 slot{0, -520, 0};

  struct Shot {
    std::optional<ParkingSpot> spot;
    bool escaped = false;
    bool parked = false;
    std::vector<engine::Vec3> path;  // positions after each free step
    float minX = 1e9f;
    float maxX = -1e9f;
  };

  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    grid = &engine.scenes().active().createObject("Controller").addBehaviour<board::BubbleGrid>();
    state._grid = grid;
    state._boundRect = board::LBRect(-396, kBottom, 792, kTop - kBottom);
  }
  void TearDown() override {
    core::resetCommondata();
    core::resetG();
  }

  board::Bubble& put(int row, int col, board::BubbleType type = board::BubbleType::Color1) {
    auto& object = engine.scenes().active().createObject("bubble");
    object.setTag("ball");
    auto& bubble = object.addBehaviour<board::Bubble>();
    bubble.setType(type);
    object.transform().setPosition(board::Misc::IndexToPosition(state._boundRect, {row, col}, -1));
    grid->Set(row, col, &bubble);
    return bubble;
  }
  // One string per row from row 0: 'o' a bubble, anything else empty.
  void board(const std::vector<std::string>& rows) {
    // Characters other than 'o' are skipped, not cleared, so a second layout in one test needs
    // grid->Reset() first.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
      for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++col)
        if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == 'o') put(row, col);
  }
  engine::Vec3 cell(int row, int col) const { return board::Misc::IndexToPosition(state._boundRect, {row, col}, -1); }

  // The shot as the fixed step flies it, up to its park or its discarding.
  Shot fly(float angle, engine::Vec3 from) {
    Shot shot;
    float dx = std::cos(angle * 0.017453292f);
    float dy = std::sin(angle * 0.017453292f);
    float x = from.x;
    float y = from.y;
    for (int step = 0; step < 5000; ++step) {
      const FlightStepResult result =
          flight.IsFinalParkingIndex(core::G.bubbleSpeed, state.collisionEpsilon, x, y, dx, dy, true);
      // Direction is fed back as well as position, so any turn a step makes holds for the next
      // one.
      dx = result.info.dx;
      dy = result.info.dy;
      shot.minX = std::min(shot.minX, result.info.x);
      shot.maxX = std::max(shot.maxX, result.info.x);
      if (result.escaped) {
        shot.escaped = true;
        return shot;
      }
      if (result.info.final) {
        shot.parked = true;
        shot.spot = cells.choose({result.info.x, result.info.y, 0});
        return shot;
      }
      x = result.info.x;
      y = result.info.y;
      // Reached only by steps that neither escape nor park, so the ending position is missing from
      // path, though minX and maxX already include it.
      shot.path.push_back({x, y, 0});
    }
    ADD_FAILURE() << "the shot never ended";
    return shot;
  }

  // Members are built top to bottom, so state must stay above the objects that take it, and
  // contact and cells above flight and aim. grid is filled in only by SetUp.
  engine::Engine engine;
  board::BubbleGrid* grid = nullptr;
  attempt::LevelState state;
  BoardContact contact{state};
  ParkingChoice cells{state, contact, nullptr};
  CountingEvents events;
  Flight flight{state, contact, nullptr, &events};
  AimTrace aim{state, contact, cells};
};

}  // namespace play::testing_support
