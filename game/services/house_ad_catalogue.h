#pragma once

#include <vector>

#include "engine/sdk/house_ads.h"

namespace services {

// What the house adverts tell the player about: the game's own features.
std::vector<engine::HouseAd> houseAdCatalogue();

}  // namespace services
