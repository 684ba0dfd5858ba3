/*
 * Checks a flat folder of named files and how its location is chosen. The tests on files work in
 * temporary folders: a missing file reads as no value, a write replaces the file whole, and a name
 * that would lead out of the folder is refused. The location test changes the process environment
 * and restores it at the end.
 */
#include "engine/net/data_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/log/log.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(DataFolder, WritesReadsAndDeletesPlainFiles) {
  TempFolder temp;
  DataFolder folder(temp / "nested" / "glimmerpop");  // made on first write
  EXPECT_FALSE(folder.exists("adsMore.json"));
  EXPECT_FALSE(folder.read("adsMore.json"));
  ASSERT_TRUE(folder.write("adsMore.json", R"({"Version":3})"));
  ASSERT_TRUE(folder.write("adsMore.json", R"({"Version":4,"games":[]})"));
  EXPECT_TRUE(folder.exists("adsMore.json"));
  EXPECT_EQ(folder.read("adsMore.json"), R"({"Version":4,"games":[]})");
  ASSERT_TRUE(folder.write("empty", ""));
  // An empty file reads as an empty string, unlike the missing file above, which gives no value.
  EXPECT_EQ(folder.read("empty"), "");
  // Nothing but the files themselves is left behind by the atomic writes.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.root())) ++entries;
  // These are adsMore.json, written twice, and empty.
  EXPECT_EQ(entries, 2);
  EXPECT_TRUE(folder.remove("adsMore.json"));
  EXPECT_FALSE(folder.exists("adsMore.json"));
  EXPECT_TRUE(folder.remove("MoreAppIcon_1.png"));  // absent: nothing to do, no error
}

TEST(DataFolder, NamesThatWouldLeaveTheFolderAreRefused) {
  TempFolder temp;
  DataFolder folder(temp / "data");
  for (const char* name : {"../escaped", "sub/file", "", ".", "..", "/etc/passwd"}) {
    LogCapture log;
    EXPECT_FALSE(folder.write(name, "x")) << name;
    EXPECT_FALSE(folder.read(name)) << name;
    EXPECT_FALSE(folder.exists(name)) << name;
    // exists answers false without logging.
    EXPECT_EQ(log.count(LogLevel::error), 2u) << name;  // one for the write, one for the read
  }
  // From temp/data, "../escaped" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(temp / "escaped"));
}

TEST(DataFolder, StoresAPictureAsJpegWhateverItsName) {
  TempFolder temp;
  DataFolder folder(temp.path());
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 40, 40, 255));
  ASSERT_TRUE(folder.writeJpeg("a.png.png", *picture));
  SDL_FreeSurface(picture);

  auto bytes = folder.read("a.png.png");
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), 3u);
  EXPECT_EQ(bytes->substr(0, 3), "\xFF\xD8\xFF");  // JPEG start-of-image marker
  // SDL_image recognises the JPEG by its content, so the .png ending does not mislead it.
  SDL_Surface* back = IMG_Load((temp / "a.png.png").c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, 16);
  EXPECT_EQ(back->h, 12);
  SDL_FreeSurface(back);
}

TEST(DataFolder, FolderComesFromOverrideThenXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer from getenv. After that oldXdg only tells
  // whether the variable was set.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  // An override is used as it stands, while the XDG folder gets glimmerpop appended.
  EXPECT_EQ(resolveDataFolder("/tmp/mine"), "/tmp/mine");
  EXPECT_EQ(resolveDataFolder(), "/xdg/data/glimmerpop");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);  // XDG says relative values are invalid
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(resolveDataFolder(), std::filesystem::path(home) / ".local/share/glimmerpop");
  }
  // The environment belongs to the whole process, so it is put back for the tests that follow.
  if (oldXdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace engine
