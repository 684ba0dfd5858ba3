/*
 * Makes and drops the contents of one map page as its parts enter and leave the view. An entering
 * part also has the pages above and below filled, so they are ready before the player scrolls to
 * them. The button pictures are then chosen from the map control's level and goal type data.
 */
#include "game/menus/button_image_set.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/menus/map_bubbton_texture_change.h"

namespace menus {

void buttonImageSet::awake() {
  // Its parts report by name: they see the screen, not the map.
  on("OnChildsVisible", [this] { OnChildsVisible(); });
  on("OnChildsInVisible", [this] { OnChildsInVisible(); });
}

// Null if no object was made. Scale and position are reset so that the copy sits exactly on the
// page.
engine::GameObject* buttonImageSet::make(const std::string& name) {
  engine::GameObject* made = engine().templates().instantiate(name, {}, &transform());
  if (made != nullptr) {
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setLocalPosition({0, 0, 0});
  }
  return made;
}

void buttonImageSet::SetImage() {
  if (!imageTemp) imageTemp = make(templateName);
  if (!buttonsTemp) buttonsTemp = make(templateNameButtons);
  // The page object is switched on once, at its first SetImage(); later calls leave its active
  // state alone.
  if (firstVisible) {
    firstVisible = false;
    gameObject().setActive(true);
  }
  LevelstateChange();
}

void buttonImageSet::OnChildsVisible() {
  number = std::min(number + 1, 2);
  if (buttonImageSet* up = panelUp.get()) up->SetImage();
  if (buttonImageSet* down = panelDown.get()) down->SetImage();
  if (!imageTemp) imageTemp = make(templateName);
  // The page redraws its own buttons only when they are new, while the neighbours above redraw on
  // each call.
  if (!buttonsTemp) {
    buttonsTemp = make(templateNameButtons);
    LevelstateChange();
  }
}

void buttonImageSet::OnChildsInVisible() {
  number -= 1;
  // With both parts in view the count goes 2, 1 and the page stays; at 0 it is dropped. A surplus
  // call gives -1, which is set back to 0.
  if (number >= 1) return;
  number = 0;
  if (imageTemp) engine::Destroy(imageTemp.get());
  if (buttonsTemp) engine::Destroy(buttonsTemp.get());
  // Cleared so that the next call finds them missing and makes new ones.
  imageTemp = nullptr;
  buttonsTemp = nullptr;
}

void buttonImageSet::LevelstateChange() {
  const MapBubbtonTextureChange* map = mapControl.get();
  if (map == nullptr) return;
  nextLevel = map->nextLevel;
  engine::GameObject* buttons = buttonsTemp.get();
  if (buttons == nullptr) return;
  for (int L = startLevel; L <= endLevel; ++L) {
    const MapBubbtonTextureChange::Pictures* pictures = map->picturesFor(map->goalTypeOf(L));
    engine::GameObject* button = buttons->findChild(std::to_string(L));
    engine::GameObject* face = button != nullptr ? button->findChild("Button") : nullptr;
    engine::Image* image = face != nullptr ? face->getBehaviour<engine::Image>() : nullptr;
    if (image == nullptr || pictures == nullptr) continue;
    // Picture 1 is for levels beyond nextLevel: with nextLevel 7, level 7 gets picture 0 and level
    // 8 picture 1.
    image->sprite = (*pictures)[nextLevel < L ? 1 : 0];
  }
}

}  // namespace menus
