/*
 * Draws one task row and pays out its rewards. The panel's event and a click both end in
 * selectTask, which finds the children again, takes the task number from the row's label, reads
 * the claimed stages from the saved settings and draws by the task's kind. Specs come from the
 * task table and live counts from GameDataManager, so the row itself keeps only references to its
 * children. A missing child is passed over.
 */
#include "game/progress/task_item.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/engine.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/saved_value.h"
#include "game/progress/task_table.h"

namespace progress {
namespace {

void setText(const engine::Ref<engine::GameObject>& object, const std::string& text) {
  if (object)
    if (auto* label = object->getBehaviour<engine::Label>()) label->text = text;
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// The task number a label or a button binding carries; 0 when it is not a number.
int taskNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "7" gives 7, while "7a", an empty text or a number too big for
  // int gives 0, for which taskSpec returns null.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string rewardText(int coins) { return "x" + std::to_string(coins); }

}  // namespace

void TaskItem::awake() {
  on("selectTask", [this] { selectTask(); });
}

// Every reference is overwritten, found or not, so none is left over from an earlier draw. Without
// the bar, its labels and fill become null too.
void TaskItem::findChildren() {
  engine::GameObject& row = gameObject();
  engine::GameObject* bar = row.findChild("progress");
  progress = bar;
  leftLabel = bar != nullptr ? bar->findChild("leftLabel") : nullptr;
  rightLabel = bar != nullptr ? bar->findChild("rightLabel") : nullptr;
  engine::GameObject* fill = bar != nullptr ? bar->findChild("foreGround") : nullptr;
  foreGround = fill != nullptr ? fill->getBehaviour<engine::Image>() : nullptr;
  description = row.findChild("description");
  rightLabel2 = row.findChild("rightLabel2");
  labelEdit = row.findChild("LabelEdit");
  getReward = row.findChild("getReward");
}

void TaskItem::selectTask() {
  findChildren();
  const auto* label = labelEdit ? labelEdit->getBehaviour<engine::Label>() : nullptr;
  drawTask(label != nullptr ? taskNumber(label->text) : 0);
}

// The lower bound of 0 lets the count serve as an index without a sign check. There is no upper
// bound, so callers compare it with the number of stages first.
int TaskItem::claimedStages(const TaskSpec& task) {
  return readInt(engine::StoreSystem::of(engine()).settings(), task.stageKey, 0, 0);
}

void TaskItem::drawTask(int number) {
  const TaskSpec* task = taskSpec(number);
  if (task == nullptr) return;
  const int claimed = claimedStages(*task);
  switch (task->kind) {
    case TaskSpec::Kind::claimOnce: drawClaimOnce(claimed); break;
    case TaskSpec::Kind::staged: drawStaged(*task, claimed); break;
    case TaskSpec::Kind::counter: drawCounter(*task, claimed); break;
  }
}

// Shows exactly one of the two: the bar while a stage is under way or the task is finished, the
// button when a reward is waiting.
void TaskItem::showBar(bool bar) {
  setShown(progress, bar);
  setShown(getReward, !bar);
}

void TaskItem::showNumbers(int value, int goal) {
  setText(leftLabel, std::to_string(value));
  setText(rightLabel, std::to_string(goal));
  // The label keeps the raw value but the fill is held between 0 and 1: 130 of 100 reads "130" on
  // a full bar. A goal of 0 gives an empty bar instead of a division by zero.
  if (engine::Image* fill = foreGround.get())
    fill->fillAmount = goal > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(goal), 0.0f, 1.0f) : 0;
}

// The claimed count is also the index of the stage in progress: with 2 of the 4 star stages
// claimed, stages[2] asks for 200 stars and pays 90. At 4 no stage is left, and the last goal is
// drawn as a full bar.
void TaskItem::drawStaged(const TaskSpec& task, int claimed) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  const int stages = static_cast<int>(task.stages.size());
  if (claimed >= stages) {
    // A finished task keeps the description and reward it last showed.
    const int goal = taskBarGoal(task, task.stages.back());
    showNumbers(goal, goal);
    showBar(true);
    return;
  }
  const TaskStage& stage = task.stages[static_cast<std::size_t>(claimed)];
  setText(description, std::to_string(stage.goal));
  setText(rightLabel2, rewardText(stage.reward));
  const int value = taskValue(*data, task, stage);
  // For the level-star task the description names the level while the bar counts stars: level 22
  // with 2 stars shows 2 of 3 and keeps the bar.
  const int goal = taskBarGoal(task, stage);
  showNumbers(value, goal);
  showBar(value < goal);
}

// Counter tasks have a single stage, so one claim finishes them. The description is not written
// here, unlike in a staged row.
void TaskItem::drawCounter(const TaskSpec& task, int claimed) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  const TaskStage& stage = task.stages.front();
  setText(rightLabel2, rewardText(stage.reward));
  if (claimed >= 1) {
    showNumbers(stage.goal, stage.goal);
    showBar(true);
    return;
  }
  const int value = taskValue(*data, task, stage);
  showNumbers(value, stage.goal);
  showBar(value < stage.goal);
}

void TaskItem::drawClaimOnce(int claimed) {
  setText(leftLabel, "0");
  setText(rightLabel, "1");
  // Task 1 is the only claimOnce entry in the table, so its reward is looked up by number.
  setText(rightLabel2, rewardText(taskSpec(1)->stages.front().reward));
  if (engine::Image* fill = foreGround.get()) fill->fillAmount = 0;
  if (claimed == 0) return;  // the bar and the button stay as the panel has them
  if (engine::Image* fill = foreGround.get()) fill->fillAmount = 1;
  setText(leftLabel, "1");
  showBar(true);
}

// Pays the next unclaimed stage and moves the saved count on by one. Whether a counted goal is met
// is settled in the drawing, which then shows the button; the click compares only the stage count.
void TaskItem::onButtonClick(const std::string& var) {
  const TaskSpec* task = taskSpec(taskNumber(var));
  GameDataManager* data = GameDataManager::Instance();
  if (task != nullptr && data != nullptr) {
    const int claimed = claimedStages(*task);
    // Once all stages are claimed there is no entry left to index, and nothing is paid.
    if (claimed < static_cast<int>(task->stages.size())) {
      const int reward = task->stages[static_cast<std::size_t>(claimed)].reward;
      engine::SettingsStore& store = engine::StoreSystem::of(engine()).settings();
      if (task->number == 9) data->AddCoinNumber(reward);
      store.setInt(task->stageKey, claimed + 1);
      if (task->number != 9) data->AddCoinNumber(reward);
    }
  }
  // Runs even when nothing was paid, so the row always ends up matching the saved count.
  selectTask();
}

}  // namespace progress
