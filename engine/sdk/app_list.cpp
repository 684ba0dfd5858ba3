/*
 * Builds a vertical list of app rows from overlay elements and keeps three parallel vectors,
 * rows_, titles_ and actions_, in which one index means the same row. addItem appends to all three
 * and clearList empties all three, so the count taken from rows_ also bounds the lookup in
 * pressRow.
 */
#include "engine/sdk/app_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/sdk/overlay_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void AppListView::addItem(AppListItem item) {
  GameObject* parent = content.get();
  if (parent == nullptr) parent = &gameObject();
  Scene& scene = gameObject().scene();
  const int index = itemCount();
  const float width = 600;
  // Rows hang downwards from the top: at the default rowHeight of 132, index 2 sits at y -264 and
  // is 122 tall, leaving a gap of 10.
  GameObject& row = overlay::element(scene, "Row" + std::to_string(index), &parent->transform(), {0.5f, 1},
                                     {0, -static_cast<float>(index) * rowHeight}, {width, rowHeight - 10});
  overlay::picture(row, "more_apps_row");
  GameObject& icon = overlay::element(scene, "Icon", &row.transform(), {0, 0.5f}, {14, 0}, {100, 100});
  if (item.sprite) icon.addBehaviour<Image>(item.sprite);
  else overlay::picture(icon, "more_apps_icon");
  auto& name = overlay::label(overlay::element(scene, "Name", &row.transform(), {0, 0.5f}, {132, 0}, {300, 80}),
                              item.appName, 32);
  name.horizontal = Label::Align::Start;
  GameObject& get = overlay::element(scene, "ButtonGet", &row.transform(), {1, 0.5f}, {-14, 0}, {140, 84});
  overlay::button(get, "more_apps_get", item.btnAction);
  overlay::label(overlay::element(scene, "Label", &get.transform(), {0.5f, 0.5f}, {0, 3}, {120, 60}), "Get", 30);
  // Grows the content to fit, 396 for three default rows, but keeps a larger height already set.
  if (auto* rect = parent->getBehaviour<RectTransform>())
    rect->sizeDelta.y = std::max(rect->sizeDelta.y, rowHeight * static_cast<float>(index + 1));
  rows_.push_back(row.ref());
  titles_.push_back(item.appName);
  // Moved last, because the button above is built from the same action.
  actions_.push_back(std::move(item.btnAction));
}

void AppListView::clearList() {
  for (auto& row : rows_)
    if (GameObject* r = row.get()) engine::Destroy(*r);
  rows_.clear();
  titles_.clear();
  actions_.clear();
}

std::vector<std::string> AppListView::titles() const { return titles_; }

bool AppListView::pressRow(int index) {
  if (index < 0 || index >= itemCount()) return false;
  const auto& action = actions_[static_cast<std::size_t>(index)];
  if (!action) return false;
  action();
  return true;
}

}  // namespace engine
