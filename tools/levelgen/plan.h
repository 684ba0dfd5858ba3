#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace levelgen {

enum class Goal { Time = 1, TopRow = 2, Rescue = 3, Wheel = 4, Monsters = 5 };

// Where a level sits on the sawtooth.
enum class Pace { Gentle, Easy, Normal, Hard, Hardest };

// Silhouettes; the Wheel* ones are for the rotating board only.
enum class Shape {
  Full,
  Pyramid,
  Hourglass,
  Pillars,
  Stalactites,
  Beads,
  Waves,
  Net,
  Swiss,
  Arch,
  WheelDisc,
  WheelGear,
  WheelSpokes,
  WheelFlower,
};

// How colours are laid over the silhouette.
enum class Paint { Patches, Bands, Chevrons, Columns, Dartboard };

// Board specials, as bits so a plan row can name several.
enum Special : std::uint32_t {
  None = 0,
  Covered = 1u << 0,      // 21..26
  Obstacle = 1u << 1,     // 31
  Vortex = 1u << 2,       // 32
  Changer = 1u << 3,      // 33
  Bomb = 1u << 4,         // 34
  Lightning = 1u << 5,    // 35
  BubbleBall = 1u << 6,   // 36
  Ice = 1u << 7,          // 37
  Snow = 1u << 8,         // 38
  PlusThree = 1u << 9,    // 39
  MinusThree = 1u << 10,  // 40
  Stone = 1u << 11,       // 52
};

struct LevelPlan {
  int level;
  Goal goal;
  int rows;
  int colours;
  Shape shape;
  Paint paint;
  std::uint32_t introduces;  // one Special, shown big on this level
  std::uint32_t reuses;      // Specials met before, sprinkled in
  int quantity;              // top-row cells, animals or monsters to catch; unused by Time and Wheel
  int budget;                // shots, or seconds for Time
  Pace pace;
};

// What a guided level's picture explains.
struct GuideEntry {
  int level;
  std::string_view panels;
  std::string_view introduces;
  std::string_view board;  // what the level's board shows of it
  std::uint32_t special;   // the Special that first appears here, if any
  int goal;                // the goal type that first appears here, or 0
};

// The level's background picture, 1..4: meadow by day, forest, seaside at
// sunset, starry night. Each has its own family of silhouettes.
int backgroundOf(int level);
bool suitsBackground(Shape shape, int background);

std::span<const LevelPlan> levelPlans();
std::span<const GuideEntry> guides();

std::string_view specialName(std::uint32_t special);
std::string_view goalName(Goal goal);
std::string_view paceName(Pace pace);

}  // namespace levelgen
