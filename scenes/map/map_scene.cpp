/*
 * Assembles the level map: the control object, the camera, the map canvas with its pages, scenery
 * and figure, and then the menu layer. The control's MapBubbtonTextureChange is the meeting point
 * of these parts: the page sets receive it while the content is built, and the figure takes its
 * panels from it at the end. That copy has to follow buildMapMenu, which is given the control, so
 * that whatever the menu stores there is picked up. addMapTemplates is separate and supplies the
 * templates the pages refer to by name.
 */
#include "scenes/map/map_scene.h"
#include "scenes/common/services_kit.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "game/effects/dogpath.h"
#include "game/effects/draw_image.h"
#include "game/menus/map_bubbton_texture_change.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"
#include "scenes/map/map_menu.h"
#include "scenes/map/map_pages.h"
#include "scenes/map/scenery_actors.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;

menus::MapBubbtonTextureChange::Pictures pictures(const char* name) {
  // Each name stands for a pair of sprites: "time" loads button_sprite_time_0 and
  // button_sprite_time_1.
  const std::string base = std::string("button_sprite_") + name + "_";
  return {engine::Sprite::load(base + "0"), engine::Sprite::load(base + "1")};
}

// Made first: the buttons ask it for their pictures as soon as they exist.
GameObject& buildControl(Scene& scene) {
  GameObject& control = scene.createObject("MapControl");
  auto& textures = control.addBehaviour<menus::MapBubbtonTextureChange>();
  textures.button_sprite_topball = pictures("topball");
  textures.button_sprite_saveanimation = pictures("saveanimation");
  textures.button_sprite_time = pictures("time");
  textures.button_sprite_rotation = pictures("rotation");
  textures.button_sprite_drop = pictures("drop");
  return control;
}

GameObject& buildFigure(engine::Engine& engine, Scene& scene, GameObject& content) {
  // A child of the map content, so the figure scrolls with the pages; it starts at the content's
  // middle until something moves it.
  GameObject& figure = uiObject(scene, "dogBoard", &content.transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
  auto& picture = figure.addBehaviour<engine::RawImage>();
  picture.raycastTarget = false;
  // If the sprite does not load, DogTexture keeps its default and only the target element is set.
  auto& face = figure.addBehaviour<effects::DrawImage>();
  face.rawPicTexture = &picture;
  // The picture shared with the sprite cache, kept alive by the sprite it came in.
  if (auto dog = std::make_shared<engine::Sprite>(engine::Sprite::load("dogBoard")); *dog)
    face.DogTexture = std::shared_ptr<const engine::Picture>(dog, dog->picture());
  auto& walk = figure.addBehaviour<effects::Dogpath>();
  walk.dialog_show = sound(engine, "dialog_show");
  walk.btn_click = sound(engine, "btn_click");
  return figure;
}

}  // namespace

void addMapTemplates(engine::Engine& engine) { map::addPageTemplates(engine); }

void buildMapScene(engine::Engine& engine, Scene& scene) {
  GameObject& control = buildControl(scene);
  GameObject& cameraObject = emptyObject(scene, "Main Camera", nullptr, {0, 0, -10});
  cameraObject.setTag("MainCamera");
  // The same green as the ground below the first page, so a bare strip of view there blends in.
  cameraObject.addBehaviour<engine::Camera>().setBackgroundColor({0.55f, 0.78f, 0.36f, 1});

  GameObject& root = scene.createObject("CanvasMap");
  auto& canvas = root.addBehaviour<engine::Canvas>();
  canvas.referenceResolution = {720, 1280};
  canvas.matchWidthOrHeight = 0;
  menu::focusScreen(root);  // the level buttons; the map's mover makes it follow the focus
  // The scenery and the figure are parented to this content, so it has to be built before them.
  GameObject& content = map::buildMapContent(scene, root, control);
  map::buildSceneryActors(scene, content);
  GameObject& figure = buildFigure(engine, scene, content);

  GameObject& menu = map::buildMapMenu(engine, scene, control);
  auto* textures = control.getBehaviour<menus::MapBubbtonTextureChange>();
  textures->dogBoard = &figure;
  auto* walk = figure.getBehaviour<effects::Dogpath>();
  // The panels are copied once; a later change to the control's fields does not reach the figure.
  walk->planbg = textures->planbg;
  walk->planplay = textures->planplay;
  walk->noEnoughHeart = textures->noEnoughHeart;
  // The title is found by its path in the menu, so renaming either object there leaves textLevel
  // unset without any error.
  if (GameObject* title = menu.findPath("planplay/LevelNumber")) walk->textLevel = title->getBehaviour<engine::Label>();
  addServiceManagers(scene);
}

}  // namespace scenes
