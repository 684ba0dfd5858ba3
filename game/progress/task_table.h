#pragma once

#include <span>

namespace progress {

class GameDataManager;

// One stage of a task: its goal (for the level-star task, the level to get three stars on)
// and the coins it pays.
struct TaskStage {
  int goal;
  int reward;
};

// The nine tasks of the map's task panel. Each keeps the number of stages claimed under its
// own saved key and is finished once that reaches its stage count.
struct TaskSpec {
  enum class Kind { claimOnce, staged, counter };
  int number;
  const char* stageKey;
  Kind kind;
  std::span<const TaskStage> stages;
};

// Tasks 1 to 9; null for any other number.
const TaskSpec* taskSpec(int number);

// Task 4 asks for three stars on a level; the others count up to the stage's goal.
inline constexpr int kLevelStarTask = 4;
inline constexpr int kStarsWanted = 3;
int taskBarGoal(const TaskSpec& task, const TaskStage& stage);
// What the task has reached towards that stage.
int taskValue(GameDataManager& data, const TaskSpec& task, const TaskStage& stage);

}  // namespace progress
