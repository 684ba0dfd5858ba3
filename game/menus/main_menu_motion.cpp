// The settings panel's "Reduce motion" row.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/menus/main_menu.h"
#include "game/progress/motion_setting.h"

namespace menus {

// Stores the opposite of the saved value, then redraws. The save has to come first, because
// updataMotion() reads the setting again instead of being told the new one.
void MainMenu::ToggleMotion() {
  click();
  engine::SettingsStore& store = engine::StoreSystem::of(engine()).settings();
  progress::saveReduceMotion(store, !progress::reducesMotion(store));
  updataMotion();
}

// Also called from MainMenu::start(). If the panel, the button or its label is missing the word is
// left alone, and the setting still works.
void MainMenu::updataMotion() {
  engine::GameObject* button = planset ? planset->findChild("ButtonMotion") : nullptr;
  engine::GameObject* word = button != nullptr ? button->findChild("Label") : nullptr;
  engine::Label* label = word != nullptr ? word->getBehaviour<engine::Label>() : nullptr;
  if (label != nullptr) label->text = progress::reducesMotion(engine()) ? "On" : "Off";
}

}  // namespace menus
