#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/cell_list.h"

namespace rules::fixtures {

// "row,col row,col ...", for lists that read and compare at a glance.
inline std::string cells(const CellList& list) {
  std::string text;
  for (const board::Index& cell : list) {
    if (!text.empty()) text += ' ';
    text += std::to_string(cell.row) + ',' + std::to_string(cell.col);
  }
  return text;
}

// A headless engine with an empty board, filled from small pictures of rows.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    grid = &engine.scenes().active().createObject("Controller").addBehaviour<board::BubbleGrid>();
  }
  void TearDown() override {
    core::resetCommondata();
    core::resetG();
  }

  board::Bubble& put(int row, int col, board::BubbleType type) {
    auto& object = engine.scenes().active().createObject("bubble");
    object.setTag("ball");
    auto& bubble = object.addBehaviour<board::Bubble>();
    bubble.setType(type);
    grid->Set(row, col, &bubble);
    return bubble;
  }
  board::Bubble& put(int row, int col, int kind) { return put(row, col, static_cast<board::BubbleType>(kind)); }

  // One string per board row from `top` down, kinds by number separated by blanks from
  // column 0, "-" for an empty cell: {"1 1 -", "2"}.
  void fill(std::initializer_list<const char*> rows, int top = 0) {
    eachCell(rows, top, [&](int row, int col, int kind) { put(row, col, kind); });
  }
  // Calls f(row, col, kind) for every bubble of such a picture.
  template <class F>
  static void eachCell(std::initializer_list<const char*> rows, int top, F&& f) {
    int row = top;
    for (const char* line : rows) {
      std::istringstream in(line);
      std::string token;
      for (int col = 0; in >> token; ++col)
        if (token != "-") f(row, col, std::stoi(token));
      ++row;
    }
  }

  // Every cell of rows 0 .. rows - 1 (10 in odd rows), kinds from `kindOf(row, col)`.
  template <class KindOf>
  void fillFull(int rows, KindOf kindOf) {
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < (row % 2 == 1 ? core::G.cols - 1 : core::G.cols); ++col) put(row, col, kindOf(row, col));
  }

  engine::Engine engine;
  board::BubbleGrid* grid = nullptr;
};

}  // namespace rules::fixtures
