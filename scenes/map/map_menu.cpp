/*
 * Builds the map screen's menu canvas: the top bar, the corner and account buttons, the panels,
 * and the heart that flies to the play button. Each panel function creates its elements from named
 * places on a picture, binds the clicks and returns the panel, and buildMapMenu stores the results
 * in MainMenu and in the control object's MapBubbtonTextureChange. Most clicks call MainMenu; the
 * key panel's go to KeyRemap and the play button's to heartpath. Creation order matters, since
 * later elements stand above earlier ones.
 */
#include "scenes/map/map_menu.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input_action.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/commondata.h"
#include "game/core/palette.h"
#include "game/effects/play_star_effect.h"
#include "game/effects/shake_effect.h"
#include "game/menus/heartpath.h"
#include "game/menus/key_remap.h"
#include "game/menus/level_labels.h"
#include "game/menus/main_menu.h"
#include "game/menus/map_bubbton_texture_change.h"
#include "game/progress/life_time.h"
#include "game/progress/mainmenu_top_number.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"
#include "scenes/map/account_menu.h"
#include "scenes/map/task_panel.h"

namespace scenes::map {
namespace {

using namespace scenes::menu;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr Vec2 kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

GameObject& topBar(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("map_top_bar");
  GameObject& bar = uiObject(scene, "TopBar", canvas, kTop, {0, 0}, size);
  addPicture(bar, "map_top_bar");
  engine::Transform* b = &bar.transform();
  auto& numbers = bar.addBehaviour<progress::mainmenuTopNUmber>();
  const Place heart = place("map_top_bar", "heartCountText");  // the count sits on the bar's heart
  numbers.heartCountText = &labelAt(scene, "heartCountText", b, size, heart, "", 30);
  numbers.heartFillTimeText =
      &labelAt(scene, "heartFillTimeText", b, size, place("map_top_bar", "heartFillTimeText"), "", 34);
  numbers.coinCountText = &labelAt(scene, "coinCountText", b, size, place("map_top_bar", "coinCountText"), "0", 34);
  // An element without a picture at the same place as the heart count. buildMapMenu finds it by
  // this name as the first point of the flying heart's path, so the two names must stay equal.
  uiAt(scene, "HeartSpot", b, size, heart);
  buttonAt(scene, "ButtonSet", b, size, place("map_top_bar", "ButtonSet"), "button_settings", &menu,
           [&menu] { menu.ButtonSet(); });
  return bar;
}

GameObject& settingsPanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("menu_planset");
  GameObject& p = panelBox(scene, "planset", canvas, "menu_planset", size, "Settings");
  engine::Transform* t = &p.transform();
  // The button starts with the first of the two pictures that buildMapMenu puts in
  // menu.music_image; the sound button does the same with sound_image.
  GameObject& music = buttonAt(scene, "ButtonBGMset", t, size, place("menu_planset", "ButtonBGMset"), "music_image_0",
                               &menu, [&menu] { menu.ToggleMusic(); });
  buttonAt(scene, "Buttonaudioset", t, size, place("menu_planset", "Buttonaudioset"), "sound_image_0", &menu,
           [&menu] { menu.ToggleSound(); });
  bodyText(labelAt(scene, "MusicLabel", t, size, place("menu_planset", "music_label"), "Music", 30));
  bodyText(labelAt(scene, "SoundLabel", t, size, place("menu_planset", "sound_label"), "Sound", 30));
  bodyText(labelAt(scene, "ColoursLabel", t, size, place("menu_planset", "colours_label"), "Colours", 30));
  // The caption is the name of the palette active while the map is being built, whereas the motion
  // button below starts from a fixed "Off".
  wordButtonAt(scene, "ButtonColours", t, size, place("menu_planset", "colours"), "button_long_green",
               std::string(core::paletteName(core::activePalette())), &menu, [&menu] { menu.NextPalette(); });
  bodyText(labelAt(scene, "MotionLabel", t, size, place("menu_planset", "motion_label"), "Reduce motion", 30));
  wordButtonAt(scene, "ButtonMotion", t, size, place("menu_planset", "motion"), "button_long_green", "Off", &menu,
               [&menu] { menu.ToggleMotion(); });
  bodyText(labelAt(scene, "KeysLabel", t, size, place("menu_planset", "keys_label"), "Keys", 30));
  wordButtonAt(scene, "ButtonKeys", t, size, place("menu_planset", "keys"), "button_long_green", "Change", &menu,
               [&menu] { menu.ShowKeys(); });
  GameObject& close = buttonAt(scene, "ButtonClose", t, size, place("menu_planset", "close"), "button_close", &menu,
                               [&menu] { menu.ButtonBack(); });
  focusPanel(p, &close, &music);
  return p;
}

// Makes one label and one key button per input action. The picture therefore needs two places for
// each: an action named "up" would need "up" and "up_label". Each handler copies its action, so it
// keeps its own value after the loop moves on.
GameObject& keysPanel(engine::Engine& engine, Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const char* picture = "menu_plankeys";
  const Vec2 size = pictureSize(picture);
  GameObject& p = panelBox(scene, "plankeys", canvas, picture, size, "Keys");
  engine::Transform* t = &p.transform();
  auto& remap = p.addBehaviour<menus::KeyRemap>();
  remap.btn_click = sound(engine, "btn_click");
  engine::Ref<menus::KeyRemap> self(&remap);
  // Remembers the first key button for focusPanel below; it stays null only if kInputActions is
  // empty.
  GameObject* first = nullptr;
  for (engine::InputAction action : engine::kInputActions) {
    const std::string spot(engine::actionName(action));
    bodyText(labelAt(scene, "Label_" + spot, t, size, place(picture, spot + "_label"),
                     menus::KeyRemap::actionTitle(action), 32));
    GameObject& key = wordButtonAt(scene, "Key_" + spot, t, size, place(picture, spot), "button_long_orange", "",
                                   &remap, [self, action] { self->choose(action); });
    // Pairs the action with the text inside its button, found by the child name "Label". The
    // caption was created empty.
    remap.rows.push_back({action, key.findChild("Label")->getBehaviour<engine::Label>()});
    if (first == nullptr) first = &key;
  }
  remap.status = &bodyText(labelAt(scene, "Status", t, size, place(picture, "status"), menus::KeyRemap::kHint, 24));
  remap.status->shrinkToFit = true;  // a refusal names the key, which can be long
  wordButtonAt(scene, "ButtonDefaults", t, size, place(picture, "defaults"), "button_long_green", "Defaults", &remap,
               [self] { self->restoreDefaults(); });
  GameObject& close = buttonAt(scene, "ButtonClose", t, size, place(picture, "close"), "button_close", &menu,
                               [&menu] { menu.CloseKeys(); });
  focusPanel(p, &close, first);
  return p;
}

GameObject& exitPanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("planexit");
  GameObject& p = panelBox(scene, "planexit", canvas, "planexit", size, "Leave the Map?");
  engine::Transform* t = &p.transform();
  bodyText(labelAt(scene, "Text", t, size, place("planexit", "text"), "Back to the title screen?", 32));
  GameObject& no = buttonAt(scene, "ButtonNo", t, size, place("planexit", "no"), "button_no", &menu,
                            [&menu] { menu.ButtonExitNo(); });
  buttonAt(scene, "ButtonYes", t, size, place("planexit", "yes"), "button_yes", &menu,
           [&menu] { menu.ButtonExitYes(); });
  // This panel has no separate close button, so "No", the choice that stays on the map, is passed
  // for both.
  focusPanel(p, &no, &no);
  return p;
}

GameObject& ratePanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("RatePanel");
  GameObject& p = dimmedPanel(scene, "RatePanel", canvas, "RatePanel", size, "Having Fun?");
  engine::Transform* t = &p.findChild("Box")->transform();
  bodyText(labelAt(scene, "Text", t, size, place("RatePanel", "text"), "Give Glimmerpop a few stars!", 28));
  wordButtonAt(scene, "ButtonRate", t, size, place("RatePanel", "rate"), "button_long_green", "Rate", &menu,
               [&menu] { menu.Rate_me(); });
  // Refers to the outer panel rather than to "Box", because Close_panel is to act on the whole
  // panel, dimming included. The handler tests it before use.
  engine::Ref<GameObject> self(&p);
  GameObject& close =
      buttonAt(scene, "ButtonClose", t, size, place("RatePanel", "close"), "button_close", &menu, [&menu, self] {
        if (self) menu.Close_panel(*self);
      });
  focusPanel(p, &close);
  return p;
}

GameObject& noLivesPanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("noEnoughHeart");
  GameObject& p = dimmedPanel(scene, "noEnoughHeart", canvas, "noEnoughHeart", size, "Out of Lives");
  engine::Transform* t = &p.findChild("Box")->transform();
  auto& clock = p.addBehaviour<progress::LifeTime>();
  clock.lift_number = &labelAt(scene, "lift_number", t, size, place("noEnoughHeart", "lift_number"), "0", 40);
  bodyText(labelAt(scene, "Text", t, size, place("noEnoughHeart", "text"), "A life comes back every ten minutes.", 22));
  clock.life_time = &bodyText(labelAt(scene, "life_time", t, size, place("noEnoughHeart", "life_time"), "00:00", 34));
  // The price is plain text, not read from anywhere, so it has to be kept in step with what
  // buyHeart charges.
  bodyText(labelAt(scene, "Price", t, size, place("noEnoughHeart", "price"), "1000", 34));
  engine::Ref<GameObject> self(&p);
  wordButtonAt(scene, "ButtonBuy", t, size, place("noEnoughHeart", "buy"), "button_buy", "Buy", &menu, [&menu, self] {
    if (self) menu.buyHeart(*self);
  });
  GameObject& close =
      buttonAt(scene, "ButtonClose", t, size, place("noEnoughHeart", "close"), "button_close", &menu, [&menu, self] {
        if (self) menu.Close_panel(*self);
      });
  focusPanel(p, &close);
  return p;
}

// The parts of the play panel that buildMapMenu still has to wire: the panel goes to
// MapBubbtonTextureChange, the other two to heartpath.
struct PlayPanel {
  GameObject* panel;
  GameObject* playButton;
  GameObject* heartLanding;  // where the flying heart ends, over the hidden "buttonheart"
};

PlayPanel playPanel(engine::Engine& engine, Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const Vec2 size = pictureSize("planplay");
  GameObject& p = panelBox(scene, "planplay", canvas, "planplay", size, "");
  engine::Transform* t = &p.transform();
  // The title is two labels, so the number can change alone; panelBox gets an empty one. "Level"
  // is aligned to the end of its box at 115.6 + 200 = 315.6 and the number to the start of its own
  // at 328, so the gap stays 12.4 units however many digits there are.
  labelAt(scene, "LevelWord", t, size, {115.6f, 22.08f, 200, 58.8f}, "Level", 40).horizontal =
      engine::Label::Align::End;
  auto& title = labelAt(scene, "LevelNumber", t, size, {328, 22.08f, 164, 58.8f}, "", 40);
  title.horizontal = engine::Label::Align::Start;
  p.addBehaviour<menus::levelName>().levelText = &title;
  // The best stars of the level, lit by the star display the panel carries.
  auto& stars = p.addBehaviour<effects::playStarEffect>();
  // One name serves as object name, place on "planplay" and picture, so all three must match when
  // a star is renamed. The stars start inactive.
  auto starAt = [&](const char* name) { return &pictureAt(scene, name, t, size, place("planplay", name), name); };
  stars.winStarLeft = starAt("winStarLeft");
  stars.winStarMiddle = starAt("winStarMiddle");
  stars.winStarRight = starAt("winStarRight");
  for (auto* star : {stars.winStarLeft.get(), stars.winStarMiddle.get(), stars.winStarRight.get()})
    star->setActive(false);
  // The level's goal in the well under the stars.
  p.addBehaviour<menus::LevelGoalIcon>().icon =
      pictureAt(scene, "GoalIcon", t, size, place("planplay", "icon"), "traget1").getBehaviour<engine::Image>();
  // The button's own children are placed in pixels of the "PlayButton" picture, hence the second
  // size. They are not scaled, so they line up only while the button's place on "planplay" has
  // that picture's size.
  const Vec2 playSize = pictureSize("PlayButton");
  GameObject& play = uiAt(scene, "PlayButton", t, size, place("planplay", "PlayButton"));
  addButton(play, "PlayButton");
  labelAt(scene, "Label", &play.transform(), playSize, place("PlayButton", "label"), "Play", 44);
  GameObject& spot =
      pictureAt(scene, "buttonheart", &play.transform(), playSize, place("PlayButton", "icon"), "icon_heart");
  spot.setActive(false);
  // Shares the icon's place but is left active and has no picture, so it serves purely as a
  // position.
  GameObject& landing = uiAt(scene, "HeartLanding", &play.transform(), playSize, place("PlayButton", "icon"));
  engine::Ref<GameObject> self(&p);
  GameObject& close =
      buttonAt(scene, "ButtonClose", t, size, place("planplay", "close"), "button_close", &menu, [&menu, self] {
        if (self) menu.Close_Play_panel(*self);
      });
  focusPanel(p, &close, &play);
  (void)engine;
  return {&p, &play, &landing};
}

}  // namespace

// The control object must already carry a MapBubbtonTextureChange when this is called, because its
// fields are filled in below. Returns the canvas root, under which the whole menu is built.
GameObject& buildMapMenu(engine::Engine& engine, Scene& scene, GameObject& control) {
  GameObject& root = scene.createObject("CanvasMenu");
  auto& canvas = root.addBehaviour<engine::Canvas>();
  // The same size as one map page, so menu offsets and page positions are in like units.
  canvas.referenceResolution = {720, 1280};
  canvas.matchWidthOrHeight = 0;
  canvas.sortingOrder = 1;
  engine::Transform* c = &root.transform();
  focusScreen(root);
  // The menu sits on the canvas root, the ancestor of the buttons whose handlers capture it by
  // reference.
  auto& menu = root.addBehaviour<menus::MainMenu>();
  menu.uibgclip = music(engine, "uibgclip");
  menu.btn_click = sound(engine, "btn_click");
  menu.music_image = {engine::Sprite::load("music_image_0"), engine::Sprite::load("music_image_1")};
  menu.sound_image = {engine::Sprite::load("sound_image_0"), engine::Sprite::load("sound_image_1")};

  GameObject& bar = topBar(scene, c, menu);
  GameObject& exit = uiObject(scene, "ButtonExit", c, kBottomLeft, {16 + 56, 16 + 56}, pictureSize("button_back"));
  addButton(exit, "button_back");
  bindClick(exit, &menu, [&menu] { menu.ButtonKeyBack(); });
  GameObject& tasks = uiObject(scene, "ButtonTask", c, kBottomRight, {-16 - 56, 16 + 56}, pictureSize("button_tasks"));
  addButton(tasks, "button_tasks");
  bindClick(tasks, &menu, [&menu] { menu.showTaskPanel(); });
  tasks.addBehaviour<effects::shakeEffect>();
  // uiObject set each pivot to the button's corner. With the pivot in the middle, the offsets
  // above place the centre 16 + 56 = 72 units from both edges, so a 112-unit button would keep a
  // margin of 16.
  for (GameObject* corner : {&exit, &tasks}) corner->getBehaviour<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  const AccountButtons account = buildAccountButtons(scene, c, menu);

  // Created after the bar and buttons but before the panels, so that it covers the former and lies
  // beneath the latter. Moving this block would change what gets dimmed.
  GameObject& dim = uiStretched(scene, "planbg", c);
  addPicture(dim, "planbg");
  dim.setActive(false);
  menu.planbg = &dim;
  menu.planset = &settingsPanel(scene, c, menu);
  menu.plankeys = &keysPanel(engine, scene, c, menu);
  menu.planexit = &exitPanel(scene, c, menu);
  const PlayPanel play = playPanel(engine, scene, c, menu);
  GameObject& noLives = noLivesPanel(scene, c, menu);
  menu.RatePanel = &ratePanel(scene, c, menu);
  GameObject& taskPanel = buildTaskPanel(scene, c);
  menu.TaskPanel = &taskPanel;
  // buildTaskPanel is not given the menu, so its close button is added here, on "Box", where the
  // places of the "TaskPanel" picture apply.
  engine::Transform* taskBox = &taskPanel.findChild("Box")->transform();
  GameObject& closeTasks =
      buttonAt(scene, "ButtonClose", taskBox, pictureSize("TaskPanel"), place("TaskPanel", "close"), "button_close",
               &menu, [&menu] { menu.hideTaskPanel(); });
  focusPanel(taskPanel, &closeTasks);
  buildAccountPanels(scene, c, menu, account);

  auto* textures = control.getBehaviour<menus::MapBubbtonTextureChange>();
  textures->planbg = &dim;
  textures->planplay = play.panel;
  textures->noEnoughHeart = &noLives;

  // The heart leaves the lives counter and lands in the play button.
  GameObject& heart = uiObject(scene, "HeartImage", c, {0.5f, 0.5f}, {0, 0}, pictureSize("HeartImage"));
  // Only the image is disabled; the object stays active, so its heartpath does too. Being created
  // after the panels, the heart is drawn above them in flight.
  addPicture(heart, "HeartImage").setEnabled(false);
  auto& walk = heart.addBehaviour<menus::heartpath>();
  GameObject& middle = uiObject(scene, "HeartArc", c, {0.5f, 0.5f}, {-180, 240}, {1, 1});
  // The points in flight order: the lives counter, a bend 180 left of and 240 above the canvas
  // centre, and the landing spot in the play button.
  walk.path = {bar.findChild("HeartSpot"), &middle, play.heartLanding};
  walk.HeartImage = &heart;
  walk.PlayButton = play.playButton;
  walk.btn_click = sound(engine, "btn_click");
  engine::Ref<menus::heartpath> flier(&walk);
  // Pressing play starts the heart's flight rather than calling MainMenu; heartpath has the
  // button, the heart and the click sound it needs by now.
  bindClick(*play.playButton, &walk, [flier] { flier->startMove(); });
  return root;
}

}  // namespace scenes::map
