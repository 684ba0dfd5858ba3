/*
 * Holds the fixed task table and answers which spec a number has, what its bar counts to and how
 * far the player has come. The specs are spans over the constexpr stage arrays, whose static
 * storage keeps them valid for as long as a spec is used. Progress is not stored here; taskValue
 * asks GameDataManager each time.
 */
#include "game/progress/task_table.h"

#include <array>

#include "game/progress/game_data_manager.h"

namespace progress {
namespace {

using Kind = TaskSpec::Kind;

constexpr std::array<TaskStage, 1> kFace{{{1, 20}}};
constexpr std::array<TaskStage, 4> kLevels{{{10, 10}, {30, 20}, {50, 40}, {100, 60}}};
constexpr std::array<TaskStage, 4> kStars{{{50, 30}, {100, 60}, {200, 90}, {300, 120}}};
// Stages are claimed in order, so the reward for level 22 comes up only after the one for level
// 15.
constexpr std::array<TaskStage, 5> kLevelStars{{{15, 30}, {22, 60}, {36, 90}, {90, 120}, {109, 160}}};
constexpr std::array<TaskStage, 1> kRainbow{{{20, 160}}};
constexpr std::array<TaskStage, 1> kClean{{{20, 160}}};
constexpr std::array<TaskStage, 2> kExchange{{{100, 40}, {600, 120}}};
constexpr std::array<TaskStage, 2> kShoot{{{5000, 40}, {10000, 160}}};
constexpr std::array<TaskStage, 1> kBatter{{{500, 160}}};

// An entry's position must be its number minus 1, because taskSpec indexes by it. Changing a key
// string would leave the claims saved under the old one unread.
const std::array<TaskSpec, 9> kTasks{{
    {1, "TaskFace", Kind::claimOnce, kFace},
    {2, "TaskLevel", Kind::staged, kLevels},
    {3, "TaskStar", Kind::staged, kStars},
    {4, "TaskLevelStar", Kind::staged, kLevelStars},
    {5, "TaskRainbow", Kind::counter, kRainbow},
    {6, "TaskClean", Kind::counter, kClean},
    {7, "TaskExchange", Kind::staged, kExchange},
    {8, "TaskShoot", Kind::staged, kShoot},
    {9, "TaskBatter", Kind::counter, kBatter},
}};

// Both ends count, so level number 3 adds levels 1 to 3, and 0 gives 0 stars.
int totalStars(GameDataManager& data) {
  int sum = 0;
  for (int level = 1, last = data.getLevelNumber(); level <= last; ++level) sum += data.getLevelStar(level);
  return sum;
}

}  // namespace

const TaskSpec* taskSpec(int number) {
  if (number < 1 || number > static_cast<int>(kTasks.size())) return nullptr;
  return &kTasks[static_cast<std::size_t>(number - 1)];
}

// Stage {22, 60} of task 4 gives 3, not 22; stage {50, 40} of task 2 gives 50.
int taskBarGoal(const TaskSpec& task, const TaskStage& stage) {
  return task.number == kLevelStarTask ? kStarsWanted : stage.goal;
}

// Only task 4 uses the stage, whose goal is the level to look up. Task 1 has no count and falls
// through to 0.
int taskValue(GameDataManager& data, const TaskSpec& task, const TaskStage& stage) {
  switch (task.number) {
    case 2: return data.getLevelNumber();
    case 3: return totalStars(data);
    case 4: return data.getLevelStar(stage.goal);
    case 5: return data.getRainbowNumber();
    case 6: return data.getCleanNumber();
    case 7: return data.getExchangeNumber();
    case 8: return data.getShootNumber();
    case 9: return data.getBatterNumber();
    default: return 0;
  }
}

}  // namespace progress
