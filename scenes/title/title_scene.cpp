/*
 * Builds the title screen in one pass: the camera, a canvas carrying the StartGameScripte, the
 * title picture with its buttons, then the dialogs. Buttons act by calling that one script, which
 * is also handed the two dialog panels built here. Most positions are looked up by picture and
 * place name rather than written here.
 */
#include "scenes/title/title_scene.h"
#include "scenes/common/services_kit.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/maincamera.h"
#include "game/menus/start_game_scripte.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"

namespace scenes {
namespace {

using namespace scenes::menu;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The sky at the top of the title picture, for screens taller than it.
constexpr engine::Color kSky{0.36f, 0.7f, 0.93f, 1};

// Places are looked up against the dialog picture's size, so the text and buttons are parented to
// the panel's "Box" child, not to the panel itself.
void exitDialog(Scene& scene, engine::Transform* canvas, menus::StartGameScripte& title) {
  const Vec2 size = pictureSize("panel_Exit");
  GameObject& p = dimmedPanel(scene, "panel_Exit", canvas, "panel_Exit", size, "Leaving?");
  engine::Transform* t = &p.findChild("Box")->transform();
  bodyText(labelAt(scene, "Text", t, size, place("panel_Exit", "text"), "Close Glimmerpop?", 34));
  GameObject& no = buttonAt(scene, "ButtonNo", t, size, place("panel_Exit", "no"), "button_no", &title,
                            [&title] { title.ExitGameNo(); });
  buttonAt(scene, "ButtonYes", t, size, place("panel_Exit", "yes"), "button_yes", &title,
           [&title] { title.ExitGameYes(); });
  // No fills both button arguments, so Yes is never the one offered to the focus helper.
  focusPanel(p, &no, &no);
  title.panel_Exit = &p;
}

void moreGames(Scene& scene, engine::Transform* canvas, menus::StartGameScripte& title) {
  const Vec2 size = pictureSize("panel_more");
  GameObject& p = dimmedPanel(scene, "panel_more", canvas, "panel_more", size, "More Games");
  engine::Transform* t = &p.findChild("Box")->transform();
  const std::array<const char*, 3> names{"Sparkle", "Fizz", "Drift"};
  const std::array<const char*, 3> icons{"_bubble_2", "_bubble_4", "_bubble_6"};
  // One index ties a row together: i = 1 gives "Fizz", the icon "_bubble_4", the places
  // "game_1_icon" and "game_1_name", and the call OPenMOreURl(1). A change of order must be made
  // in both arrays and in what the script opens.
  for (int i = 0; i < 3; ++i) {
    const std::string game = "game_" + std::to_string(i);
    // The index is captured by value because the loop variable is gone by the time the button is
    // pressed.
    buttonAt(scene, "Game" + std::to_string(i), t, size, place("panel_more", game + "_icon"),
             icons[static_cast<std::size_t>(i)], &title, [&title, i] { title.OPenMOreURl(i); });
    bodyText(labelAt(scene, "Name" + std::to_string(i), t, size, place("panel_more", game + "_name"),
                     names[static_cast<std::size_t>(i)], 40))
        .horizontal = engine::Label::Align::Start;
  }
  GameObject& close = buttonAt(scene, "ButtonClose", t, size, place("panel_more", "close"), "button_close", &title,
                               [&title] { title.CloseMorePanel(); });
  focusPanel(p, &close);
  title.panel_more = &p;
}

}  // namespace

void buildTitleScene(engine::Engine& engine, Scene& scene) {
  GameObject& cameraObject = emptyObject(scene, "Main Camera", nullptr, {0, 0, -10});
  cameraObject.setTag("MainCamera");
  cameraObject.addBehaviour<engine::Camera>().setBackgroundColor(kSky);

  GameObject& root = scene.createObject("CanvasTitle");
  auto& canvas = root.addBehaviour<engine::Canvas>();
  canvas.referenceResolution = {720, 1280};
  // With the match at 0 the width alone sets the scale: a 1080 by 2400 screen gives 1.5, so the
  // canvas is 720 by 1600 units.
  canvas.matchWidthOrHeight = 0;
  engine::Transform* c = &root.transform();
  // The script comes before the buttons because their handlers capture a reference to it.
  auto& title = root.addBehaviour<menus::StartGameScripte>();
  title.uibgclip = music(engine, "uibgclip");
  title.btn_click = sound(engine, "btn_click");

  // The picture stands on the bottom edge; a taller screen shows more sky above it.
  const Vec2 size = pictureSize("title_bg");
  GameObject& back = uiObject(scene, "title_bg", c, {0.5f, 0}, {0, 0}, size);
  // Plain pictures take no pointer hits, so they cannot swallow presses meant for the buttons.
  addPicture(back, "title_bg").raycastTarget = false;
  engine::Transform* b = &back.transform();
  GameObject& halo = pictureAt(scene, "StartHalo", b, size, {200, 590, 320, 320}, "fx_glow");
  halo.getBehaviour<engine::Image>()->raycastTarget = false;
  halo.addBehaviour<effects::maincamera>();
  pictureAt(scene, "logo", b, size, place("title_bg", "logo"), "logo").getBehaviour<engine::Image>()->raycastTarget =
      false;
  GameObject& start = buttonAt(scene, "StartButton", b, size, place("title_bg", "StartButton"), "button_start", &title,
                               [&title] { title.StartButton(); });
  focusScreen(root, &start);
  buttonAt(scene, "ButtonMore", b, size, place("title_bg", "more"), "button_more", &title,
           [&title] { title.OpenMorePanel(); });

  // The downloaded list of other games: its button shows only once the list has rows.
  GameObject& moreApps =
      buttonAt(scene, "ButtonMoreApps", b, size, {568, 1140, 112, 112}, "more_apps_icon", &title, [] {});

  // The dialogs hang from the canvas, not from the title picture, so they do not depend on its
  // size or place.
  moreGames(scene, c, title);
  buildMoreAppsPage(scene, c, moreApps.ref());
  exitDialog(scene, c, title);
  addServiceManagers(scene);
}

}  // namespace scenes
