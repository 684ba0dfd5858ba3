/*
 * Supplies the fixed list of house adverts, each made of three texts in the order HouseAd expects;
 * a newline inside the last text breaks it into two lines.
 */
#include "game/services/house_ad_catalogue.h"

namespace services {

std::vector<engine::HouseAd> houseAdCatalogue() {
  return {
      {"ad_feature_rescue", "Rescue the puppies!", "Burst the bubbles around them\nand the pups run free."},
      {"ad_feature_wheel", "Spin the wheel!", "Knock bubbles off the turning\nwheel to wake the monster."},
      {"ad_feature_boosters", "Colour ball and clean ball", "Two boosters that save\na tricky board."},
      {"ad_feature_pots", "Fill the pots!", "Drop the sleepy monsters into\nthe pots for big points."},
  };
}

}  // namespace services
