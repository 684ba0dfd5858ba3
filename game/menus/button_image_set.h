#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace menus {

class MapBubbtonTextureChange;

// One page of the map: ten levels. Its picture and its buttons are made from templates only
// while the page or a neighbour is near the view, and dropped when both its parts have left it.
class buttonImageSet : public engine::Behaviour {
 public:
  int startLevel = 1, endLevel = 10;
  engine::Ref<buttonImageSet> panelUp, panelDown;
  int nextLevel = 0;
  int number = 0;  // how many of its two parts are in view
  bool firstVisible = true;
  std::string templateName, templateNameButtons;
  engine::Ref<engine::GameObject> imageTemp, buttonsTemp;
  engine::Ref<MapBubbtonTextureChange> mapControl;

  void awake() override;

  // Makes the page's picture and buttons if they are missing and redraws the button pictures.
  void SetImage();
  void FirstSetImage() { SetImage(); }
  // One of the page's parts came into view / left it.
  void OnChildsVisible();
  void OnChildsInVisible();
  // Open or locked pictures by goal type.
  void LevelstateChange();

 private:
  engine::GameObject* make(const std::string& name);
};

}  // namespace menus
