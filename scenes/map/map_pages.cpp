/*
 * Builds the scrolling level map in two steps. addPageTemplates registers two templates for each
 * page, one that makes its picture and one that makes its level buttons. buildMapContent then lays
 * out a bare holder for each page and gives it a level range and the names of those templates, so
 * no picture or button is made during the layout itself. The two steps meet only through
 * pageTemplate and buttonsTemplate, and a template has to be registered before a page can be made
 * from it.
 */
#include "scenes/map/map_pages.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/effects/sprite_control.h"
#include "game/menus/button_image_set.h"
#include "game/menus/buttton_animation.h"
#include "game/menus/map_bubbton_texture_change.h"
#include "game/menus/map_move_event.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"
#include "scenes/map/map_geometry.h"

namespace scenes::map {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kButtonSize{128, 160};

GameObject& centred(Scene& scene, std::string name, engine::Transform* parent, Vec2 at, Vec2 size) {
  return uiObject(scene, std::move(name), parent, kCentre, at, size);
}

GameObject& pagePicture(Scene& scene, int page) {
  GameObject& image = centred(scene, "image", nullptr, {0, 0}, {kPageW, kPageH});
  addPicture(image, "map_page_" + std::to_string(page)).raycastTarget = false;
  return image;
}

void levelButton(engine::Engine& engine, Scene& scene, engine::Transform* parent, int level) {
  // Levels count from 1 over the whole map; buttonOnPage turns one into a spot relative to its
  // page's centre, which is why the parent must be page-sized and centred.
  const Vec2 at = buttonOnPage(level);
  GameObject& root = centred(scene, std::to_string(level), parent, at, kButtonSize);
  auto& behaviour = root.addBehaviour<menus::butttonAnimation>();
  behaviour.btn_click = sound(engine, "btn_click");
  behaviour.dialog_show = sound(engine, "dialog_show");

  GameObject& face = centred(scene, "Button", &root.transform(), {0, 0}, kButtonSize);
  addButton(face, "button_sprite_topball_1");
  // The handler keeps a Ref and tests it, so a click that arrives once the behaviour is gone does
  // nothing.
  engine::Ref<menus::butttonAnimation> self(&behaviour);
  face.getBehaviour<engine::Button>()->addOnClick([self] {
    if (self) self->ButtonSendMessage();
  });
  // Star places of the button picture, from its centre.
  const Vec2 stars[] = {{-32, 52}, {0, 60}, {32, 52}};
  // Stars start hidden and let clicks through, so they never take a press meant for the button
  // under them.
  for (int i = 0; i < 3; ++i) {
    GameObject& star = centred(scene, "star" + std::to_string(i + 1), &root.transform(), stars[i], {40, 40});
    addPicture(star, "level_star").raycastTarget = false;
    star.setActive(false);
  }
  GameObject& number = centred(scene, "Text", &root.transform(), {0, -37}, {56, 26});
  behaviour.levelText = &addLabel(number, std::to_string(level), 24);
}

GameObject& pageButtons(engine::Engine& engine, Scene& scene, int page) {
  GameObject& buttons = centred(scene, "buttons", nullptr, {0, 0}, {kPageW, kPageH});
  // Pages count from 0 but levels from 1: with ten levels a page, page 2 runs from 2 * 10 + 1 = 21
  // up to and including 30.
  for (int level = page * kLevelsPerPage + 1; level <= (page + 1) * kLevelsPerPage; ++level)
    levelButton(engine, scene, &buttons.transform(), level);
  return buttons;
}

// Solid ground beyond the first and the last page, for views that reach past them.
void groundBeyond(Scene& scene, engine::Transform* content) {
  const float h = kPageH;
  // The content is centred on its origin, so its lower edge is at -kContentH / 2. Half a page
  // further down is the centre of a block whose top meets that edge; kPagesLower then moves this
  // block and the one above down alike.
  GameObject& below = centred(scene, "ground_below", content, {0, -kContentH / 2 - h / 2 - kPagesLower}, {kPageW, h});
  auto& grass = below.addBehaviour<engine::Image>();
  grass.color = {0.55f, 0.78f, 0.36f, 1};
  grass.raycastTarget = false;
  GameObject& above = centred(scene, "sky_above", content, {0, kContentH / 2 + h / 2 - kPagesLower}, {kPageW, h});
  auto& sky = above.addBehaviour<engine::Image>();
  sky.color = {0.1f, 0.12f, 0.3f, 1};
  sky.raycastTarget = false;
}

}  // namespace

std::string pageTemplate(int page) { return "map_page_" + std::to_string(page); }
std::string buttonsTemplate(int page) { return "map_buttons_" + std::to_string(page); }

void addPageTemplates(engine::Engine& engine) {
  for (int page = 0; page < kPages; ++page) {
    // The page number is captured by value because the loop variable is gone when the template
    // runs. The buttons' template below holds the engine by reference, so the engine must outlive
    // it.
    engine.templates().add(pageTemplate(page),
                           [page](Scene& scene) -> GameObject& { return pagePicture(scene, page); });
    engine.templates().add(buttonsTemplate(page),
                           [&engine, page](Scene& scene) -> GameObject& { return pageButtons(engine, scene, page); });
  }
}

GameObject& buildMapContent(Scene& scene, GameObject& canvas, GameObject& control) {
  GameObject& content = centred(scene, "map", &canvas.transform(), {0, 0}, {kPageW, kContentH});
  groundBeyond(scene, &content.transform());
  // Looked up once and shared by every page, so the control object must already carry this
  // behaviour when the content is built.
  auto* textures = control.getBehaviour<menus::MapBubbtonTextureChange>();
  // Sized in advance because the loop below fills it from the last index down; the index is the
  // page number throughout.
  std::vector<engine::Ref<menus::buttonImageSet>> pages(kPages);
  // From the top down: a page drawn later covers the one above it, and buttons reach a little
  // over the top edge of their page.
  for (int page = kPages - 1; page >= 0; --page) {
    GameObject& holder =
        centred(scene, "page_" + std::to_string(page), &content.transform(), {0, pageCentreY(page)}, {kPageW, kPageH});
    auto& set = holder.addBehaviour<menus::buttonImageSet>();
    set.startLevel = page * kLevelsPerPage + 1;
    set.endLevel = (page + 1) * kLevelsPerPage;
    set.templateName = pageTemplate(page);
    set.templateNameButtons = buttonsTemplate(page);
    set.mapControl = textures;
    pages[static_cast<std::size_t>(page)] = &set;
    // Each part is half a page tall and sits a quarter page from the centre, so the two together
    // cover the page exactly. Both report to the same set.
    for (float half : {-kPageH / 4, kPageH / 4}) {
      GameObject& part =
          centred(scene, half < 0 ? "part_low" : "part_high", &holder.transform(), {0, half}, {kPageW, kPageH / 2});
      part.addBehaviour<effects::SpriteControl>().PanelParent = &set;
    }
  }
  // Neighbours are linked in a second pass, once every set exists. Higher pages lie further up, so
  // page 1 gets page 0 as panelDown and page 2 as panelUp; the first page has nothing below it and
  // the last nothing above.
  for (int page = 0; page < kPages; ++page) {
    if (page > 0) pages[static_cast<std::size_t>(page)]->panelDown = pages[static_cast<std::size_t>(page - 1)];
    if (page + 1 < kPages) pages[static_cast<std::size_t>(page)]->panelUp = pages[static_cast<std::size_t>(page + 1)];
  }
  auto& mover = content.addBehaviour<menus::MapMoveEvent>();
  mover.map = &content;
  mover.ImageSet = pages;
  return content;
}

}  // namespace scenes::map
