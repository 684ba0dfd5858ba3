/*
 * Moves the map by changing the local height of its content: a larger height carries the content
 * up the screen. start() first has the pages around the level made and then places that level's
 * button, which it looks up by name. After that update() feeds touches, wheel and keys into the
 * height each frame, and the focus scope calls keepInView() when the focus moves. These paths end
 * within [min_y, max_y], but setHeight() itself does not check.
 */
#include "game/menus/map_move_event.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/ui_layout.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/menus/button_image_set.h"
#include "game/progress/game_data_manager.h"

namespace menus {

using core::Commondata;

namespace {

constexpr int kLevelsPerPage = 10;

engine::Input* inputOf(engine::Engine& e) {
  engine::RenderSystem* render = e.findSystem<engine::RenderSystem>();
  return render != nullptr ? &render->input() : nullptr;
}

}  // namespace

float MapMoveEvent::height() const { return map ? map->transform().localPosition().y : 0; }

// Changes y alone, so the content keeps its x and depth. It applies no bounds; callers clamp or
// test for themselves.
void MapMoveEvent::setHeight(float y) {
  if (!map) return;
  engine::Vec3 p = map->transform().localPosition();
  p.y = y;
  map->transform().setLocalPosition(p);
}

// std::clamp needs min_y to be no greater than max_y, so keep that true when changing either
// field.
void MapMoveEvent::clamp() { setHeight(std::clamp(height(), min_y, max_y)); }

// Gives the level's page with its neighbours: level 25 is on page 2 and gives 1, 2 and 3. Level
// 195 gives 18 and 19, as there is no page 20; 200 to 209 give page 19 alone, and anything higher
// gives none.
std::vector<int> MapMoveEvent::pagesAround(int L) {
  const int page = L / kLevelsPerPage;
  if (L <= 10) return {0, 1};
  if (L <= 199) {
    std::vector<int> pages{page - 1, page};
    if (L <= 189) pages.push_back(page + 1);
    return pages;
  }
  if (L <= 209) return {19};
  return {};
}

void MapMoveEvent::start() {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  current_levelnum = data != nullptr ? data->getLevelNumber() : 0;
  int L = 1;
  if (current_levelnum > 0) {
    // The first visit shows the highest level passed; later visits return to the level last
    // chosen. With nothing passed, L stays 1 and the first-visit flag is left set.
    L = Commondata.game_is_first_loading ? current_levelnum : Commondata.level_number;
    Commondata.game_is_first_loading = false;
  }
  currentLevel = L > 0 ? L : 1;
  // Pages come before setPanel(), which can only find a button that exists. Numbers beyond
  // ImageSet and empty entries are skipped.
  for (int page : current_levelnum > 0 ? pagesAround(L) : std::vector<int>{0, 1})
    if (page >= 0 && page < static_cast<int>(ImageSet.size()))
      if (buttonImageSet* set = ImageSet[static_cast<std::size_t>(page)].get()) set->SetImage();
  setPanel();
  // The keys and the pad start from the level shown, and the map follows where they go.
  if (auto* scope = gameObject().getBehaviourInParent<engine::FocusScope>()) {
    if (buttonPosition) scope->first = buttonPosition->findChild("Button");
    // The scope keeps this callback and may call it after this behaviour has gone, so it holds a
    // Ref and tests it rather than capturing this.
    engine::Ref<MapMoveEvent> self(this);
    scope->bringIntoView = [self](engine::GameObject& element) {
      if (self) self->keepInView(element);
    };
  }
}

// The shown level's button lands a little above the middle of the view; level 1 shows the
// foot of the map.
void MapMoveEvent::setPanel() {
  if (!map) return;
  buttonPosition = engine().scenes().find(std::to_string(currentLevel));
  // A button that cannot be found is treated like level 1, so the map still gets a valid height.
  if (currentLevel == 1 || !buttonPosition) {
    setHeight(max_y);
    return;
  }
  // Measured in the content's own space, so the result does not depend on how far the map is
  // scrolled now. A button at y -12000 gives height 12200; one at -12300 gives 12500, which
  // clamp() brings down to max_y.
  const engine::Vec3 inContent = map->transform().inverseTransformPoint(buttonPosition->transform().position());
  pointOfButton = kViewHeight - inContent.y;
  setHeight(pointOfButton);
  clamp();
}

void MapMoveEvent::keepInView(const engine::GameObject& element) {
  const auto* rect = element.getBehaviour<engine::RectTransform>();
  const auto* canvas = element.getBehaviourInParent<engine::Canvas>();
  const std::optional<engine::UiRect> on = rect != nullptr ? rect->screenRect() : std::nullopt;
  // The scale is a divisor below, so zero or less has to be turned away along with a missing
  // rectangle or canvas.
  if (!on || canvas == nullptr || canvas->scaleFactor() <= 0) return;
  const float scale = canvas->scaleFactor();
  const engine::UiRect view = engine::boundsOnScreen(canvas->toScreen(), canvas->rect());
  const float y = on->center().y;
  // The margins are canvas units and the view is in pixels. With scale 2 and a view from 0 to 1600
  // the limits are 940 and 460: a centre at 1000 scrolls by -30, one at 400 by 30, and anything
  // between moves nothing.
  const float top = view.yMax - kClearTop * scale, bottom = view.yMin + kClearBottom * scale;
  // Content moved down (a lower height) carries the element down the screen.
  if (y > top) scrollBy(-(y - top) / scale);
  else if (y < bottom) scrollBy((bottom - y) / scale);
}

void MapMoveEvent::touchBegan(engine::Vec2 at) { pressbeginPoint = at; }

void MapMoveEvent::touchMoved(engine::Vec2 at) {
  pressendPoint = at;
  const float h = height();
  const float d = pressendPoint.y - pressbeginPoint.y;
  // The bound is tested with the full travel but only 0.3 of it is applied. At height 12400 a
  // travel of 20 moves the map to 12406, while 40 would reach 12440 and is refused.
  if (min_y <= h && h <= max_y && min_y <= h + d && h + d <= max_y) setHeight(h + d * kDragFactor);
  const float now = height();
  // Catches a height that was already out of bounds before the drag. In range, the start point
  // moves up to the finger instead, so the next travel counts from here.
  if (now < min_y) setHeight(min_y);
  else if (now > max_y) setHeight(max_y);
  else pressbeginPoint = at;
}

void MapMoveEvent::touchEnded(engine::Vec2 at) {
  pressendPoint = at;
  clamp();
}

// Steps past a bound stop at it, unlike a drag, which refuses the whole step.
void MapMoveEvent::scrollBy(float amount) {
  setHeight(height() + amount);
  clamp();
}

void MapMoveEvent::keys() {
  engine::Input* input = inputOf(engine());
  if (input == nullptr) return;
  // Scaled by frame time so the speed does not depend on the frame rate: a frame of 0.02 seconds
  // moves 30 units. The page keys and the wheel move a fixed amount per press or notch instead.
  const float step = kKeySpeed * engine().time().deltaTime();
  // Up shows the levels further on, which lie higher on the map: the content moves down.
  // While the keys move a focus over the map, the map follows it instead (keepInView).
  if (input->menuHeld(engine::MenuAction::up)) scrollBy(-step);
  if (input->menuHeld(engine::MenuAction::down)) scrollBy(step);
  if (input->menuDown(engine::MenuAction::pageUp)) scrollBy(-kPageStep);
  if (input->menuDown(engine::MenuAction::pageDown)) scrollBy(kPageStep);
  // A positive wheel value lowers the content, the same direction as the up key.
  if (const engine::Vec2 wheel = input->mouseScrollDelta(); wheel.y != 0) scrollBy(-wheel.y * kWheelStep);
}

void MapMoveEvent::update() {
  // A stopped clock or an open panel holds the map still, for touches as well as for keys.
  if (engine().time().timeScale() == 0 || Commondata.UI_panel_show) return;
  engine::Input* input = inputOf(engine());
  if (input == nullptr) return;
  if (input->touchCount() > 0) {
    // Only the first touch drags; further fingers are ignored.
    const engine::Touch t = input->getTouch(0);
    switch (t.phase) {
      case engine::TouchPhase::Began: touchBegan(t.position); break;
      case engine::TouchPhase::Moved: touchMoved(t.position); break;
      case engine::TouchPhase::Ended: touchEnded(t.position); break;
      case engine::TouchPhase::Stationary: break;
    }
  }
  keys();
}

}  // namespace menus
