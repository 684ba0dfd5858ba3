// The settings panel's "Colours" row.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/palette.h"
#include "game/menus/main_menu.h"

namespace menus {

// The palette is changed before the redraw, because updataPalette() asks for the active one.
void MainMenu::NextPalette() {
  click();
  core::chooseNextPalette(engine::StoreSystem::of(engine()).settings());
  updataPalette();
}

// Each lookup depends on the one before, so a missing panel, button or label ends the chain at
// null and no name is written. MainMenu::start() uses it for the first display.
void MainMenu::updataPalette() {
  engine::GameObject* button = planset ? planset->findChild("ButtonColours") : nullptr;
  engine::GameObject* word = button != nullptr ? button->findChild("Label") : nullptr;
  if (auto* label = word != nullptr ? word->getBehaviour<engine::Label>() : nullptr)
    label->text = std::string(core::paletteName(core::activePalette()));
}

}  // namespace menus
