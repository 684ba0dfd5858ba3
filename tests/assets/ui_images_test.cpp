// The interface pictures the scenes refer to (HUD, panels, buttons, guides, map, title) ship,
// decode and show something; the map pages join without a seam.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path imagesDir() { return fs::path(GLIMMERPOP_SOURCE_ASSETS) / "images"; }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Single pictures, by the name of the field or object that shows them.
const std::vector<std::string>& pictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {
        // Play-scene HUD.
        "hud_top", "hud_score_bar", "hud_score_fill", "hud_star", "hud_star_place", "star_fly", "hud_shots_counter",
        "hud_goal_counter", "hud_lives", "time_ring_back", "booster_bar", "booster_count", "button_pause",
        "button_exchange", "button_booster_colour", "button_booster_clean",
        // Play-scene panels.
        "planbg", "planbg1", "GameTargetPanel", "planset", "planquit", "planwin", "winStarLeft", "winStarMiddle",
        "winStarRight", "planlose", "NoBubbleInfor", "NoTimeInfor", "Panel_buy_bubble", "Panel_buy_time", "plan_clour",
        "plan_clean", "notEnoughtclor", "notEnoughtclean", "plan_nolife", "YouWin", "music_image_0", "music_image_1",
        "sound_image_0", "sound_image_1",
        // Buttons shared by the panels.
        "button_continue", "button_retry", "button_home", "button_next", "button_share", "button_yes", "button_no",
        "button_ok", "button_close", "button_buy", "button_no_thanks", "button_long_green", "button_long_orange",
        // Guides.
        "bgone", "bgtwo", "PanelBgGuide", "PanelGuideBGStart", "Guider", "PanelBack", "panleGive",
        // Title and map.
        "logo", "title_bg", "button_start", "button_more", "panel_Exit", "panel_more", "map_top_bar", "button_settings",
        "button_tasks", "button_back", "button_rate", "menu_planset", "menu_plankeys", "planexit", "RatePanel",
        "noEnoughHeart", "TaskPanel", "task_item", "task_progress", "foreGround", "getReward", "planplay", "PlayButton",
        "dogBoard", "HeartImage", "icon_heart", "icon_coin", "level_star"};
    for (int i = 1; i <= 5; ++i) {
      n.push_back("traget" + std::to_string(i));
      n.push_back("loseText" + std::to_string(i));
    }
    for (int i = 1; i <= 8; ++i) n.push_back("time_ring_" + std::to_string(i));
    for (int i = 1; i <= 20; ++i) n.push_back("guide_Panel_" + std::to_string(i));
    for (int i = 1; i <= 9; ++i) n.push_back("task_icon_" + std::to_string(i));
    for (int i = 0; i < 20; ++i) n.push_back("map_page_" + std::to_string(i));
    for (const char* kind : {"time", "topball", "saveanimation", "rotation", "drop"}) {
      n.push_back(std::string("button_sprite_") + kind + "_0");  // open
      n.push_back(std::string("button_sprite_") + kind + "_1");  // locked
    }
    return n;
  }();
  return names;
}

struct Sequence {
  const char* name;
  int frames;
};
const Sequence kSequences[] = {{"owl_fly", 8}, {"owl_idle1", 8}, {"owl_idle2", 8}, {"bees_fly", 6}};

SDL_Surface* loadRgba(const fs::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (raw == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

bool hasVisiblePixels(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] != 0) return true;
    }
  }
  return false;
}

// Empty when the picture is fine, else what is wrong with it.
std::string problemWith(const std::string& name) {
  const fs::path file = imagesDir() / (name + ".svg");
  if (!fs::is_regular_file(file)) return name + ": missing";
  SDL_Surface* s = loadRgba(file);
  if (s == nullptr) return name + ": does not decode (" + IMG_GetError() + ")";
  std::string problem;
  if (s->w <= 0 || s->h <= 0) problem = name + ": has no size";
  else if (!hasVisiblePixels(s)) problem = name + ": decodes to nothing visible";
  SDL_FreeSurface(s);
  return problem;
}

// One case per picture, so the big pages decode side by side.
class UiPicture : public testing::TestWithParam<std::string> {};

TEST_P(UiPicture, ShipsDecodesAndShowsSomething) {
  const std::string p = problemWith(GetParam());
  EXPECT_TRUE(p.empty()) << p;
}

INSTANTIATE_TEST_SUITE_P(UiImages, UiPicture, testing::ValuesIn(pictureNames()),
                         [](const testing::TestParamInfo<std::string>& picture) { return picture.param; });

TEST(UiImages, FrameSequencesHaveEveryFrame) {
  std::string problems;
  for (const Sequence& seq : kSequences) {
    for (int f = 0; f < seq.frames; ++f) {
      const std::string p = problemWith(std::string(seq.name) + "/" + twoDigits(f));
      if (!p.empty()) problems += p + "\n";
    }
  }
  EXPECT_TRUE(problems.empty()) << problems;
}

// Page n + 1 sits on top of page n: the top row of one and the bottom row of the next are
// neighbours on the map and must look alike (ground, path and scenery run across).
double rowDifference(SDL_Surface* a, int rowA, SDL_Surface* b, int rowB) {
  const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + rowA * a->pitch;
  const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + rowB * b->pitch;
  double sum = 0;
  for (int x = 0; x < a->w * 4; ++x) sum += std::abs(int(ra[x]) - int(rb[x]));
  return sum / (a->w * 4);
}

SDL_Surface* loadPageSmall(int page) {
  // A quarter of the size keeps the test quick and still shows any break in the path.
  const fs::path file = imagesDir() / ("map_page_" + std::to_string(page) + ".svg");
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, 180, 320);
  SDL_RWclose(rw);
  if (raw == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

TEST(UiImages, MapPagesJoinWithoutASeam) {
  SDL_Surface* below = loadPageSmall(0);
  ASSERT_NE(below, nullptr) << "map_page_0 does not decode";
  for (int page = 1; page < 20; ++page) {
    SDL_Surface* above = loadPageSmall(page);
    ASSERT_NE(above, nullptr) << "map_page_" << page << " does not decode";
    ASSERT_EQ(above->w, below->w);
    const double joint = rowDifference(below, 0, above, above->h - 1);
    // Neighbouring rows inside a page differ by up to about 15; pages out of order by 30 or more.
    EXPECT_LT(joint, 20.0) << "map_page_" << page - 1 << " and map_page_" << page << " do not join";
    SDL_FreeSurface(below);
    below = above;
  }
  SDL_FreeSurface(below);
}

}  // namespace
