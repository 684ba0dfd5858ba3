/*
 * Checks the book of named positions that the scenes are laid out from, first with the real scenes
 * and then with a small file written on the spot. A lookup that fails answers zeros and is
 * remembered in missing(), so a test can load whole scenes and afterwards inspect one list.
 */
#include "scenes/common/places.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "scenes/map/map_geometry.h"
#include "scenes/register_scenes.h"

namespace scenes {
namespace {

// One name per line, so a failed comparison with "" prints all the missing names at once.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += name + "\n";
  return out;
}

TEST(Places, EverySpotTheScenesAskForIsInTheFile) {
  for (const char* name : {"MainPlayScene", "MainStartScene", "MainMenuScene"}) {
    SCOPED_TRACE(name);
    engine::Engine engine(engine::Engine::Options{});
    engine::WindowOptions options;
    options.headless = true;
    engine::installWindow(engine, options);
    registerScenes(engine);
    engine.scenes().loadScene(name);
    // One frame, so that lookups made by start-up code count as well as those made while the scene
    // is built.
    engine.frame(1.0f / 60);
    EXPECT_EQ(joined(places().missing()), "");
  }
  // The map makes only the buttons near the view; every level's stone must be on its page.
  for (int level = 1; level <= map::kPages * map::kLevelsPerPage; ++level) map::buttonOnPage(level);
  EXPECT_EQ(joined(places().missing()), "");

  const Place number = place("hud_goal_counter", "number");
  EXPECT_EQ(number.x, 80);
  EXPECT_EQ(number.w, 144);
  // Level 1's stone is centred at (508.38, 1216) on the bottom page.
  const engine::Vec2 first = map::buttonOnPage(1);
  // The file measures from the page's top left with y downwards, while the result is relative to
  // the page's centre with y upwards. Hence half the width is subtracted from x, and y is
  // subtracted from half the height.
  EXPECT_NEAR(first.x, 508.38f - map::kPageW / 2, 0.01f);
  EXPECT_NEAR(first.y, map::kPageH / 2 - 1216 + map::kStoneBelowCentre, 0.01f);
}

TEST(Places, BadLinesAndUnknownNamesAreNamedAndAnswerZero) {
  const std::filesystem::path file = ::testing::TempDir() + "places-fixture.txt";
  {
    // The inner scope closes the stream, so the text is on disk before it is read back.
    std::ofstream out(file);
    out << "# a comment\n"
           "panel 600x400 title@10,20,300,50.5 close@500,8,88,88\n"
           "broken 600\n"
           "halfspot 10x10 label@1,2,3\n"
           "button 128x128\n";
  }
  engine::LogCapture capture;
  PlaceBook book = PlaceBook::read(file);
  const std::string where = file.string() + ":";
  // Line numbers count from 1 and include the comment line, so the third and fourth lines are
  // reported.
  EXPECT_TRUE(capture.contains("places: " + where + "3: expected NAME WxH, got \"broken 600\""));
  EXPECT_TRUE(capture.contains("places: " + where + "4: bad spot \"label@1,2,3\" (expected name@x,y,w,h)"));

  // The good lines around the bad ones are all there.
  const Place title = book.place("panel", "title");
  EXPECT_EQ(title.y, 20);
  EXPECT_FLOAT_EQ(title.h, 50.5f);
  EXPECT_EQ(book.pictureSize("button").x, 128);
  // A rejected line is only logged; missing() fills through lookups that fail.
  EXPECT_EQ(book.missing().size(), 0u);

  const Place none = book.place("halfspot", "label");
  EXPECT_EQ(none.w, 0);
  EXPECT_EQ(book.pictureSize("nowhere").y, 0);
  book.place("panel", "nothing");
  book.place("panel", "nothing");
  // A spot asked for twice is listed once. A missing picture appears by its name alone, a missing
  // spot with its picture in front.
  EXPECT_EQ(joined(book.missing()), "halfspot label\nnowhere\npanel nothing\n");
  EXPECT_TRUE(capture.contains("places: no \"panel nothing\" in " + file.string()));
}

TEST(Places, AMissingFileIsNamed) {
  engine::LogCapture capture;
  PlaceBook book = PlaceBook::read("/nonexistent/places.txt");
  EXPECT_TRUE(capture.contains("places: cannot read /nonexistent/places.txt"));
  EXPECT_EQ(book.pictureSize("button").x, 0);
}

}  // namespace
}  // namespace scenes
