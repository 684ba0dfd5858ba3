#include "scenes/map/task_panel.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/progress/task_item.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/common/ui_kit.h"

namespace scenes::map {
namespace {

using namespace scenes::menu;
using engine::GameObject;
using engine::Vec2;

constexpr float kRowGap = 8;

// What each task asks, in the order of the task numbers.
constexpr std::array<const char*, 9> kTaskWords{"Say hello to us", "Pass level",        "Collect stars",
                                                "Perfect level",   "Colour ball shots", "Clean ball shots",
                                                "Swap bubbles",    "Fire bubbles",      "Combo rewards"};

void taskRow(engine::Scene& scene, engine::Transform* list, int number) {
  const Vec2 rowSize = pictureSize("task_item");
  const float y = -(rowSize.y + kRowGap) * static_cast<float>(number - 1) - rowSize.y / 2;
  GameObject& row = uiObject(scene, "Task" + std::to_string(number), list, {0.5f, 1}, {0, y}, rowSize);
  row.getBehaviour<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  addPicture(row, "task_item");
  auto& item = row.addBehaviour<progress::TaskItem>();
  engine::Transform* r = &row.transform();
  pictureAt(scene, "icon", r, rowSize, place("task_item", "icon"), "task_icon_" + std::to_string(number));
  // The words on the left, the stage's number in a column of its own ending where the claim
  // button begins, so a long task never runs into its number.
  engine::Label& words = bodyText(
      labelAt(scene, "Words", r, rowSize, {116, 14, 230, 44}, kTaskWords[static_cast<std::size_t>(number - 1)], 24));
  words.horizontal = engine::Label::Align::Start;
  bodyText(labelAt(scene, "description", r, rowSize, {300, 14, 96, 44}, "", 24)).horizontal = engine::Label::Align::End;
  engine::Label& edit =
      labelAt(scene, "LabelEdit", r, rowSize, place("task_item", "LabelEdit"), std::to_string(number), 10);
  edit.color.a = 0;  // the row's task number, for the row to read, not to show
  edit.outline = 0;

  GameObject& bar = pictureAt(scene, "progress", r, rowSize, place("task_item", "progress"), "task_progress");
  const Vec2 barSize = pictureSize("task_progress");
  GameObject& fill =
      pictureAt(scene, "foreGround", &bar.transform(), barSize, {0, 0, barSize.x, barSize.y}, "foreGround");
  auto* image = fill.getBehaviour<engine::Image>();
  image->type = engine::Image::Type::Filled;
  image->fillAmount = 0;
  labelAt(scene, "leftLabel", &bar.transform(), barSize, place("task_progress", "leftLabel"), "0", 24);
  labelAt(scene, "rightLabel", &bar.transform(), barSize, place("task_progress", "rightLabel"), "0", 24);
  // The reward reads on from its coin.
  labelAt(scene, "rightLabel2", r, rowSize, place("task_item", "rightLabel2"), "", 26).horizontal =
      engine::Label::Align::Start;

  GameObject& claim = wordButtonAt(scene, "getReward", r, rowSize, place("task_item", "getReward"), "button_long_green",
                                   "Claim", &item, [&item, number] { item.onButtonClick(std::to_string(number)); });
  // Saying hello has no goal: the claim waits until it is taken, the bar after.
  claim.setActive(number == 1);
  bar.setActive(number != 1);
}

}  // namespace

GameObject& buildTaskPanel(engine::Scene& scene, engine::Transform* canvas) {
  const Vec2 size = pictureSize("TaskPanel");
  GameObject& panel = dimmedPanel(scene, "TaskPanel", canvas, "TaskPanel", size, "Tasks");
  GameObject& box = *panel.findChild("Box");
  GameObject& view = uiAt(scene, "list", &box.transform(), size, {54, 142, 560, 840});
  view.addBehaviour<engine::Image>().color = {1, 1, 1, 0};  // catches the drags of the list
  view.addBehaviour<engine::RectMask>();
  const Vec2 rowSize = pictureSize("task_item");
  const float height = (rowSize.y + kRowGap) * 9;
  GameObject& content = uiObject(scene, "rows", &view.transform(), {0.5f, 1}, {0, 0}, {rowSize.x, height});
  content.getBehaviour<engine::RectTransform>()->pivot = {0.5f, 1};
  auto& scroll = view.addBehaviour<engine::ScrollRect>();
  scroll.content = &content;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  for (int number = 1; number <= 9; ++number) taskRow(scene, &content.transform(), number);
  return panel;
}

}  // namespace scenes::map
