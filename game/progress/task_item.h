#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace progress {

struct TaskSpec;

// One row of the task panel. The row's task number is the text of its "LabelEdit" child; all
// progress and claims live in the saved settings, so the row is drawn afresh each time the
// panel opens ("selectTask", sent by the panel) and after every claim.
class TaskItem : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> leftLabel, rightLabel, rightLabel2, description, progress, labelEdit, getReward;
  engine::Ref<engine::Image> foreGround;

  void awake() override;

  // Finds the children by name, then draws the row of the task "LabelEdit" names.
  void selectTask();
  // The claim button; var is the task number as text.
  void onButtonClick(const std::string& var);

 private:
  void findChildren();
  void drawTask(int number);
  void drawStaged(const TaskSpec& task, int claimed);
  void drawCounter(const TaskSpec& task, int claimed);
  void drawClaimOnce(int claimed);
  void showBar(bool bar);
  void showNumbers(int value, int goal);
  int claimedStages(const TaskSpec& task);
};

}  // namespace progress
