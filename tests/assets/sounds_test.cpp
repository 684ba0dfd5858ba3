// Every sound clip the scenes refer to must ship under its field name and decode.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares two hand-kept lists of clip names with the asset folders in both directions. The
// fixture tests go from list to disk and load each named file through an open mixer; the last test
// goes from disk to list and reports files that no entry covers. A new clip therefore needs both
// its file and its entry. Problems are gathered and printed together, so one run shows them all.
const fs::path kAssets = GLIMMERPOP_SOURCE_ASSETS;

// Effect clips, by the clip fields that hold them.
const std::vector<std::string> kEffects = {
    // board controller
    "win",
    "faild",
    "btn_click",
    "stickClip",
    "destroyGroupClip",
    "reboundClip",
    "shoot01",
    "shoot02",
    "shoot03",
    "exchange",
    "reciprocal_tenball",
    "boom0",
    "boom1",
    "boom2",
    "boom3",
    "cool",
    "good",
    "greate",
    "nice",
    "timeover",
    "daojishi",
    "savedog",
    "dropMonster",
    "winflower",
    "winstarone",
    "winstartwo",
    "winstarthree",
    "boom_blast",
    "boom_bubbleball",
    "boom_clean",
    "boom_color",
    "boom_covering",
    "boom_transverse",
    "boom_turncolor",
    "boom_vortext",
    "boom_ice",
    "boom_snow",
    "boom_zengjia",
    "boom_jianshao",
    "getballeffect",
    "shooter_ball_sound",
    "mainscenegetstar",
    "targetPoint",
    // pots, panels, guide
    "collider_pen",
    "exchange_click",
    "dialog_show",
    "guideShow",
    "levelSound",
    // shooter character
    "clip_begin",
    "clip_faild",
    "clip_left",
    "clip_middle",
    "clip_right",
    "clip_win",
    "clip_idle1",
    "clip_idle2",
    "clip_5hit",
    // monster moods
    "Impatient",
    "Laugh",
    "Tongue",
    "Death",
    // win panel stars
    "one1",
    "one2",
    "one3",
};

// Music loops: menu, level, end of level.
const std::vector<std::string> kMusic = {"uibgclip", "gamebgclip", "gamebg_end"};

// Each problem goes on its own indented line; an empty list gives an empty string.
std::string listed(const std::vector<std::string>& problems) {
  std::string s;
  for (const std::string& p : problems) s += "\n  " + p;
  return s;
}

// Opens the audio device for each test and closes it afterwards, since SDL_mixer loads clips only
// while a device is open. If a step of SetUp fails, gtest skips the test body.
class SoundAssets : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    // The reverse of SetUp: the mixer uses the audio subsystem, so it closes first.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(SoundAssets, EveryEffectExistsAndDecodes) {
  std::vector<std::string> problems;
  for (const std::string& name : kEffects) {
    const fs::path file = kAssets / "sounds" / (name + ".wav");
    if (!fs::exists(file)) {
      problems.push_back(name + ": missing " + file.string());
      continue;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
      problems.push_back(name + ": does not decode: " + Mix_GetError());
      // There is no chunk to measure or free after a failed load, so go on to the next name.
      continue;
    }
    // A file can load without error and still be silent because it has no data; alen is the
    // decoded length in bytes.
    if (chunk->alen == 0) problems.push_back(name + ": holds no samples");
    Mix_FreeChunk(chunk);
  }
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST_F(SoundAssets, EveryMusicLoopExistsAndDecodes) {
  std::vector<std::string> problems;
  for (const std::string& name : kMusic) {
    const fs::path file = kAssets / "music" / (name + ".wav");
    if (!fs::exists(file)) {
      problems.push_back(name + ": missing " + file.string());
      continue;
    }
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
      problems.push_back(name + ": does not decode: " + Mix_GetError());
      continue;
    }
    // A loop shorter than a few bars, or an endless one, is a broken render.
    const double seconds = Mix_MusicDuration(music);
    // Both limits are allowed values. Mix_MusicDuration returns -1 when it cannot tell the length,
    // which is below 4 and so is reported too.
    if (seconds < 4 || seconds > 30) problems.push_back(name + ": lasts " + std::to_string(seconds) + " s");
    Mix_FreeMusic(music);
  }
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

// A clip under a name no scene uses is a misspelt field name: the scene would find nothing.
TEST(SoundAssetNames, EveryShippedFileIsAKnownClip) {
  const std::set<std::string> effects(kEffects.begin(), kEffects.end());
  const std::set<std::string> music(kMusic.begin(), kMusic.end());
  std::vector<std::string> strays;
  // The pairs hold pointers, so the sets are not copied into the list.
  for (const auto& [folder, known] : {std::pair{"sounds", &effects}, std::pair{"music", &music}}) {
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      // Both parts must match: "win.wav" passes, while "win.ogg" is a stray despite its known
      // stem, because the tests above load only .wav files. A subfolder counts as a stray as well.
      if (!known->contains(entry.path().stem().string()) || entry.path().extension() != ".wav") {
        strays.push_back(entry.path().string());
      }
    }
  }
  EXPECT_TRUE(strays.empty()) << listed(strays);
}

}  // namespace
