// Every picture in assets/images decodes, and the play scene's pictures are all there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the picture folder from two sides. One side walks the folder on disk and gives each
// picture found its own parameterised decoding case; the other starts from a hand-kept table of
// names and asks the disk for each, without decoding. So a corrupt file fails the first and an
// absent one fails the second. The walk runs while gtest registers its tests, before a test body
// starts, so what it finds fixes the list of cases.
fs::path imagesDir() { return fs::path(GLIMMERPOP_SOURCE_ASSETS) / "images"; }

bool isPicture(const fs::path& p) {
  std::string ext = p.extension().string();
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold. ".SVG" becomes ".svg" and is accepted.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg" || ext == ".png";
}

// Relative paths of every picture, frame sequences included, sorted.
std::vector<std::string> allPictures() {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code a missing folder gives an empty list instead of an exception during
  // registration; FolderHoldsPictures then reports it.
  if (!fs::is_directory(imagesDir(), ec)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(imagesDir(), ec)) {
    if (entry.is_regular_file() && isPicture(entry.path())) {
      // The subfolder stays in the path, so "shoot_left/00.svg" and "shoot_right/00.svg" remain
      // separate cases.
      out.push_back(fs::relative(entry.path(), imagesDir()).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the cases the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

class PictureFile : public testing::TestWithParam<std::string> {};

TEST_P(PictureFile, DecodesToAPictureWithSize) {
  fs::path file = imagesDir() / GetParam();
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  // ASSERT leaves the body here, so the lines below never read a null surface. The size checks are
  // EXPECT so that the surface is still freed when they fail.
  ASSERT_NE(surface, nullptr) << GetParam() << " does not decode: " << IMG_GetError();
  EXPECT_GT(surface->w, 0) << GetParam() << " has zero width";
  EXPECT_GT(surface->h, 0) << GetParam() << " has zero height";
  SDL_FreeSurface(surface);
}

// gtest wants case names made of letters, digits and underscores, and unique: "bull_sprite/00.svg"
// becomes "bull_sprite_00_svg". Two paths that differ only in punctuation would collide.
std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Images, PictureFile, testing::ValuesIn(allPictures()), testName);
// Without this an empty list would make gtest itself report a suite with no cases; the test below
// covers that with a clearer message.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PictureFile);

TEST(Images, FolderHoldsPictures) { EXPECT_FALSE(allPictures().empty()) << "no pictures in " << imagesDir(); }

bool pictureExists(const std::string& name) {
  return fs::is_regular_file(imagesDir() / (name + ".svg")) || fs::is_regular_file(imagesDir() / (name + ".png"));
}

// Frames <name>/00, <name>/01, ... up to the first gap.
int frameCount(const std::string& name) {
  int n = 0;
  for (;; ++n) {
    std::string frame = (n < 10 ? "0" : "") + std::to_string(n);
    // Frames 00, 01 and 03 give 2: what lies after a gap does not count.
    if (!pictureExists(name + "/" + frame)) return n;
  }
}

// Pictures the play scene names. A sequence lists the fewest frames the game needs: the throw
// fires on its fourth step and the opening loads the first bubble on its nineteenth.
struct Wanted {
  const char* name;
  int minFrames;  // 0: a single picture
};

// Names are relative to the images folder and carry no extension; for a sequence the name is its
// folder. Leading underscores are part of the file names.
const Wanted kPlayScenePictures[] = {
    {"_bubble_1", 0},
    {"_bubble_2", 0},
    {"_bubble_3", 0},
    {"_bubble_4", 0},
    {"_bubble_5", 0},
    {"_bubble_6", 0},
    {"_bubble_11", 0},
    {"_bubble_12", 0},
    {"_bubble_13", 0},
    {"_bubble_14", 0},
    {"_bubble_21", 0},
    {"_bubble_22", 0},
    {"_bubble_23", 0},
    {"_bubble_24", 0},
    {"_bubble_25", 0},
    {"_bubble_26", 0},
    {"_bubble_31", 0},
    {"_bubble_32", 0},
    {"_bubble_33", 0},
    {"_bubble_34", 0},
    {"_bubble_35", 0},
    {"_bubble_36", 0},
    {"_bubble_37", 0},
    {"_bubble_38", 0},
    {"_bubble_38_0", 0},
    {"_bubble_39", 0},
    {"_bubble_40", 0},
    {"_bubble_51", 0},
    {"_bubble_52", 0},
    {"bubble_53", 0},
    {"bubble_54", 0},
    {"bubble_54_shell", 0},
    {"bull_sprite", 8},
    {"sprite_qiu", 7},
    {"cannon", 0},
    {"shoot_pao", 0},
    {"slot_shooter", 0},
    {"slot_next", 0},
    {"tuowei", 0},
    {"baiquan", 0},
    {"five_battle_effect", 0},
    {"xuanwo", 0},
    {"shoot_begin", 19},
    {"shoot_left", 4},
    {"shoot_middle", 4},
    {"shoot_right", 4},
    {"shoot_idle_1", 2},
    {"shoot_idle_2", 2},
    {"shoot_win", 2},
    {"shoot_faild", 2},
    {"shoot_fivebattle", 2},
    {"monster_idle", 2},
    {"monster_tongue", 2},
    {"monster_wobble", 2},
    {"monster_impatient", 2},
    {"monster_happy", 2},
    {"monster_scared", 2},
    {"monster_dead", 2},
    {"BG1", 0},
    {"BG2", 0},
    {"BG3", 0},
    {"BG4", 0},
    {"pot", 0},
    {"pen", 0},
    {"pot_splash", 2},
    {"monster_point", 0},
    {"SavaAnimation", 2},
    {"SavaAnimation_dogbone", 0},
    {"fx_glow", 0},
    {"fx_spark", 0},
    {"fx_star", 0},
    {"fx_ring", 0},
    {"fx_shard", 0},
    {"fx_flake", 0},
    {"fx_ice", 0},
    {"fx_bolt", 0},
    {"fx_bubble", 0},
    {"fx_drop", 0},
    {"fx_smoke", 0},
    {"fx_confetti", 0},
    {"fx_heart", 0},
    {"fx_plus3", 0},
    {"fx_minus3", 0},
    {"fx_streak", 0},
    {"fx_beam", 0},
    {"fx_beam_v", 0},
    {"fx_swirl", 0},
    {"fx_shell", 0},
};

TEST(Images, PlayScenePicturesArePresent) {
  std::string missing;
  for (const auto& w : kPlayScenePictures) {
    if (w.minFrames == 0) {
      if (!pictureExists(w.name)) missing += std::string(" ") + w.name;
      continue;
    }
    int frames = frameCount(w.name);
    // More frames than the minimum pass. With 00 to 16 present, shoot_begin counts 17 and is
    // listed as "shoot_begin (17 of 19 frames)".
    if (frames < w.minFrames) {
      missing +=
          std::string(" ") + w.name + " (" + std::to_string(frames) + " of " + std::to_string(w.minFrames) + " frames)";
    }
  }
  EXPECT_TRUE(missing.empty()) << "missing pictures:" << missing;
}

}  // namespace
