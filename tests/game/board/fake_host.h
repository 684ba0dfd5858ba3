#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "game/board/bubble_grid.h"
#include "game/board/bubble_host.h"
#include "game/core/sound_player.h"

namespace board::fakes {

// A board controller that records what the bubbles ask of it.
class FakeHost : public engine::Behaviour, public BubbleHost {
 public:
  struct Boom {
    BubbleType kind;
    engine::Vec3 at;
  };
  struct Fraction {
    engine::Vec3 at;
    int num;
  };
  // Null until a test sets it. That has to happen before anything calls bubbleGrid(), which
  // dereferences it without a check.
  BubbleGrid* grid = nullptr;
  std::vector<engine::GameObject*> squares;  // row-major, 11 cells in even rows, 10 in odd
  std::vector<Boom> booms;
  std::vector<Fraction> fractions;
  std::shared_ptr<engine::AudioClip> shooterClip;

  BubbleGrid& bubbleGrid() override { return *grid; }
  engine::GameObject* GetSquare(int row, int col) override {
    // Every second row is one cell short, so row / 2 cells are taken off. Row 3, column 4 gives 33
    // + 4 - 1 = 36, which matches the 11 + 10 + 11 = 32 cells above it plus 4. Only the combined
    // index is range-checked, so the column has to fit its row.
    const int i = row * 11 + col - row / 2;
    return i >= 0 && i < static_cast<int>(squares.size()) ? squares[static_cast<std::size_t>(i)] : nullptr;
  }
  void AddBullBoomEffect(BubbleType kind, float x, float y, float z) override { booms.push_back({kind, {x, y, z}}); }
  void spawnFraction(engine::Vec3 position, int fraction_num) override {
    fractions.push_back({position, fraction_num});
  }
  std::shared_ptr<engine::AudioClip> shooter_ball_sound() override { return shooterClip; }
};

// An audio manager that only counts.
class FakeSound : public engine::Behaviour, public core::SoundPlayer {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> played;
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override { played.push_back(clip); }
};

}  // namespace board::fakes
