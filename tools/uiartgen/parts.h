#pragma once
// Each adds one group of pictures to the catalogue.
#include "tools/uiartgen/catalogue.h"

namespace uiartgen {

void addButtons(Catalogue& c);     // round and long buttons, toggles, boosters
void addHud(Catalogue& c);         // play-scene HUD, goal icons, time ring, stars
void addPlayPanels(Catalogue& c);  // pause, quit, goal, win, lose, offers, boosters, no lives
void addSocialArt(Catalogue& c);   // the social panel, its opener and the "copied" note
void addGuides(Catalogue& c);      // guide frames and pictures, finger, gift
void addMapPages(Catalogue& c);    // the twenty map pages
void addMapUi(Catalogue& c);       // level stones, map figures, top bar, map panels, tasks
void addTitle(Catalogue& c);       // logo, title backdrop, title panels, win banner
void addServices(Catalogue& c);    // house ads, the game-services account's screens, more apps

}  // namespace uiartgen
