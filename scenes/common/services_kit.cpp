/*
 * Builds what scenes add for outside services: the manager objects, the more-games page and the
 * game-services panel. Both panel builders follow one scheme: a holder stretched over the canvas
 * carries the behaviour, and a dimmed child holds what the player sees. That child is built, wired
 * and then set inactive, which leaves the behaviour itself on an active holder. The click handlers
 * keep a Ref rather than a raw pointer and do nothing when it yields null.
 */
#include "scenes/common/services_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/sdk/app_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/analytics_manager.h"
#include "game/services/google_login.h"
#include "game/services/mobile_ads_manager.h"
#include "game/services/more_apps_handler.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};

// Makes an element that is both picture and button. uiObject uses the anchor as the pivot too, so
// a close button at {1, 1} with offset {-10, -40} has its top right corner 10 left of and 40 below
// the panel's.
GameObject& buttonAt(engine::Scene& scene, std::string name, engine::Transform* parent, Vec2 anchor, Vec2 offset,
                     Vec2 size, std::string_view picture, std::function<void()> onClick) {
  GameObject& b = uiObject(scene, std::move(name), parent, anchor, offset, size);
  addButton(b, picture).addOnClick(std::move(onClick));
  return b;
}

// Our other games, listed before any download.
struct OwnApp {
  const char* name;
  const char* id;
};
// The rows are added to the built-in list in this order, all with the same icon.
constexpr OwnApp kOwnApps[] = {
    {"Sparkle", "org.glimmerpop.sparkle"}, {"Fizz", "org.glimmerpop.fizz"}, {"Drift", "org.glimmerpop.drift"}};

}  // namespace

void addServiceManagers(engine::Scene& scene) {
  scene.createObject("MobileAdsManager").addBehaviour<services::MobileAdsManager>();
  scene.createObject("AnalyticsManager").addBehaviour<services::AnalyticsManager>();
}

GameObject& buildMoreAppsPage(engine::Scene& scene, engine::Transform* canvas, engine::Ref<GameObject> openButton) {
  GameObject& holder = uiStretched(scene, "MoreApps", canvas);
  GameObject& page = uiStretched(scene, "PanelMoreApps", &holder.transform());
  page.addBehaviour<engine::Image>().color = {0.08f, 0.05f, 0.12f, 0.6f};
  const Vec2 size{660, 1080};
  GameObject& panel = uiObject(scene, "Panel", &page.transform(), kCentre, {0, 0}, size);
  addPicture(panel, "more_apps_panel");
  addLabel(uiObject(scene, "Title", &panel.transform(), kTop, {0, -28}, {420, 70}), "More games", 42);

  // Measured upwards from the centre of the 1080-high panel, the list spans -50 plus or minus 440,
  // so -490 to 390. The title ends at 540 - 28 - 70 = 442 and the close button at 540 - 40 - 88 =
  // 412, which leaves 22 units before a taller list would reach the button.
  GameObject& view = uiObject(scene, "List", &panel.transform(), kCentre, {0, -50}, {612, 880});
  view.addBehaviour<engine::RectMask>();
  view.addBehaviour<engine::Image>().color = {0, 0, 0, 0};
  GameObject& content = uiObject(scene, "Content", &view.transform(), kTop, {0, -6}, {600, 0});
  view.addBehaviour<engine::ScrollRect>().content = content.ref();
  auto& list = view.addBehaviour<engine::AppListView>();
  list.content = content.ref();

  engine::Ref<GameObject> pageRef = page.ref();
  GameObject& close =
      buttonAt(scene, "ButtonClose", &panel.transform(), {1, 1}, {-10, -40}, {88, 88}, "ad_close", [pageRef] {
        if (GameObject* p = pageRef.get()) p->setActive(false);
      });
  scenes::menu::focusPanel(page, &close);
  page.setActive(false);
  // A null openButton, or one without a Button, skips only this binding: the page is still built
  // and returned, hidden.
  if (GameObject* open = openButton.get())
    if (auto* button = open->getBehaviour<engine::Button>())
      button->addOnClick([pageRef] {
        if (GameObject* p = pageRef.get()) p->setActive(true);
      });

  auto& builtIn = holder.addBehaviour<engine::BuiltInApps>();
  for (const OwnApp& app : kOwnApps)
    builtIn.androidEntries.push_back({engine::Sprite::load("more_apps_icon"), app.name, app.id});
  auto& handler = holder.addBehaviour<services::MoreAppsHandler>();
  handler.list = &list;
  handler.builtIn = &builtIn;
  handler._moreAppsBtn = openButton;
  return holder;
}

services::GoogleLogin& buildGameCenterPanel(engine::Scene& scene, engine::Transform* canvas) {
  GameObject& holder = uiStretched(scene, "GoogleLogin", canvas);
  GameObject& dim = uiStretched(scene, "GameCenterPanel", &holder.transform());
  dim.addBehaviour<engine::Image>().color = {0.08f, 0.05f, 0.12f, 0.6f};
  GameObject& panel = uiObject(scene, "Panel", &dim.transform(), kCentre, {0, 0}, {560, 420});
  addPicture(panel, "gs_center_panel");
  addLabel(uiObject(scene, "Title", &panel.transform(), kTop, {0, -28}, {360, 70}), "My games", 42);
  auto& login = holder.addBehaviour<services::GoogleLogin>();
  login.GameCenterPanel = dim.ref();
  login.btn_click = sound(scene.engine(), "btn_click");
  engine::Ref<services::GoogleLogin> self = &login;
  // Turns a GoogleLogin method into a click handler. self and op are copied into the returned
  // lambda, so it does not depend on this function's locals when the press comes.
  const auto call = [self](void (services::GoogleLogin::*op)()) {
    return [self, op] {
      if (services::GoogleLogin* l = self.get()) (l->*op)();
    };
  };
  // Down from the panel's top edge the button runs from 130 to 130 + 172 = 302 and its caption
  // from 316 to 360, inside the 420-high panel. The leaderboards pair mirrors this at x = +130.
  buttonAt(scene, "ButtonAchievements", &panel.transform(), kTop, {-130, -130}, {172, 172}, "button_achievements",
           call(&services::GoogleLogin::ShowAchievements));
  scenes::menu::bodyText(
      addLabel(uiObject(scene, "Caption", &panel.transform(), kTop, {-130, -316}, {240, 44}), "Achievements", 26));
  buttonAt(scene, "ButtonLeaderboards", &panel.transform(), kTop, {130, -130}, {172, 172}, "button_leaderboards",
           call(&services::GoogleLogin::ShowLeaderBoards));
  scenes::menu::bodyText(
      addLabel(uiObject(scene, "Caption2", &panel.transform(), kTop, {130, -316}, {240, 44}), "Leaderboards", 26));
  GameObject& close = buttonAt(scene, "ButtonClose", &panel.transform(), {1, 1}, {-10, -40}, {88, 88}, "ad_close",
                               call(&services::GoogleLogin::closeGooglePanel));
  scenes::menu::focusPanel(dim, &close);
  dim.setActive(false);
  return login;
}

}  // namespace scenes
