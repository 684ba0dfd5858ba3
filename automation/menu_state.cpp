/*
 * Adds to a state answer what the menus currently show: the open panels, the focused button and,
 * on the map, the scroll position, level buttons and lives clock. addMenuState chooses the parts
 * by the active scene's name and leaves the answer untouched for a scene it does not list.
 * Everything is read from the live objects at the moment of the call, and an object that is not
 * there leaves its value empty, null, false or out of the answer instead of raising an error.
 */
#include "automation/menu_state.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "game/core/commondata.h"
#include "game/effects/dogpath.h"
#include "game/menus/buttton_animation.h"
#include "game/menus/map_move_event.h"
#include "game/progress/mainmenu_top_number.h"

namespace automation {
namespace {

// The panels under the menu canvas (named by their path below it) that stand open.
Json openPanels(engine::Engine& engine, const char* canvasName, std::initializer_list<const char*> panels) {
  // Starting from an explicit array makes "no panel open" read as [] and not as null.
  Json open = Json::array();
  engine::GameObject* canvas = engine.scenes().active().find(canvasName);
  if (canvas == nullptr) return open;
  // Panels are looked up by path but reported by their own name, so "GoogleLogin/GameCenterPanel"
  // appears as "GameCenterPanel". One that is switched on under an inactive parent does not count
  // as open.
  for (const char* name : panels)
    if (engine::GameObject* panel = canvas->findPath(name); panel != nullptr && panel->activeInHierarchy())
      open.push_back(panel->name());
  return open;
}

bool onScreen(const engine::GameObject& object) {
  const auto* rect = object.getBehaviour<engine::RectTransform>();
  const auto* canvas = object.getBehaviourInParent<engine::Canvas>();
  if (rect == nullptr || canvas == nullptr) return false;
  const std::optional<engine::UiRect> r = rect->screenRect();
  // An object partly in view counts as on screen; it is left out only when nothing of its
  // rectangle falls within the canvas bounds.
  return r && !r->intersect(engine::boundsOnScreen(canvas->toScreen(), canvas->rect())).empty();
}

Json mapView(engine::Engine& engine) {
  engine::Scene& scene = engine.scenes().active();
  Json view = Json::object();
  if (auto* mover = scene.behaviourOfType<menus::MapMoveEvent>()) {
    view["y"] = rounded(mover->height());
    view["min_y"] = rounded(mover->min_y);
    view["max_y"] = rounded(mover->max_y);
  }
  int lowest = 0, highest = 0, made = 0;
  for (menus::butttonAnimation* button : scene.behavioursOfType<menus::butttonAnimation>()) {
    // Counted before the visibility test, so "buttons" includes those scrolled out of view.
    ++made;
    if (!onScreen(button->gameObject())) continue;
    const int level = button->level();
    // Zero means no button seen yet, and without that case the minimum would stay at 0. Visible
    // levels 12, 9 and 15 take lowest through 12, 9, 9 and highest through 12, 12, 15, giving [9,
    // 15]; with none visible the answer is [0, 0].
    lowest = lowest == 0 ? level : std::min(lowest, level);
    highest = std::max(highest, level);
  }
  view["in_view"] = {lowest, highest};
  view["buttons"] = made;
  view["highlight"] = core::Commondata.menulayer_button;
  const auto* walk = scene.behaviourOfType<effects::Dogpath>();
  view["walking"] = walk != nullptr && walk->walking();
  return view;
}

Json livesClock(engine::Engine& engine) {
  Json clock = Json::object();
  auto* bar = engine.scenes().active().behaviourOfType<progress::mainmenuTopNUmber>();
  // Without the bar the clock is an empty object, so a reader must not count on its keys.
  if (bar == nullptr) return clock;
  clock["lives"] = bar->numberHeart;
  clock["text"] = bar->heartFillTimeText ? bar->heartFillTimeText->text : "";
  clock["seconds"] = bar->number;
  return clock;
}

// The path of the button the keys or the pad have focused, or null while no ring shows.
Json focusPath(engine::Engine& engine) {
  auto* render = engine.findSystem<engine::RenderSystem>();
  const engine::Button* focused = render != nullptr ? render->ui().focused() : nullptr;
  if (focused == nullptr) return nullptr;
  std::string path;
  // The walk goes from the button up to the root, putting each name in front: "Play", then
  // "planplay/Play", then "CanvasMenu/planplay/Play". The slash is left out while the path is
  // empty, so none trails at the end.
  for (const engine::Transform* t = &focused->gameObject().transform(); t != nullptr; t = t->parent())
    path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
  return path;
}

}  // namespace

void addMenuState(engine::Engine& engine, Json& a) {
  const std::string& scene = engine.scenes().active().name();
  if (scene == "MainStartScene") {
    a["panels"] = openPanels(engine, "CanvasTitle", {"panel_more", "panel_Exit"});
    a["focus"] = focusPath(engine);
  } else if (scene == "MainMenuScene") {
    a["panels"] = openPanels(engine, "CanvasMenu",
                             {"planbg", "planset", "plankeys", "planexit", "planplay", "noEnoughHeart", "RatePanel",
                              "TaskPanel", "GoogleLogin/GameCenterPanel", "GoogleFriendPanel", "FaceBookPanel"});
    a["map"] = mapView(engine);
    a["lives_clock"] = livesClock(engine);
    a["focus"] = focusPath(engine);
  } else if (scene == "MainPlayScene") {
    a["panels"] = openPanels(
        engine, "Canvas",
        {"PanelBG", "PanelBG1", "Panelwin", "Panellose", "Panel_buy_bubble", "Panel_buy_time", "Panelset", "Panelquit",
         "Panel_buy_clour", "Panel_buy_clean", "Panel_nolife", "Panel_social", "Panel_Guide", "Panel_load_error"});
    a["focus"] = focusPath(engine);
  }
}

}  // namespace automation
