// The "Colours" rows of the map's settings and of the pause panel: each press moves to the next
// palette, which the bubbles (on the board and in every picture showing them) take at once and
// the next start keeps.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/palette.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"
#include "tests/support/colour_vision.h"

namespace automation {
namespace {

using core::Palette;

constexpr const char* kButton = "CanvasMenu/planset/ButtonColours";

struct PaletteConsole : testing::GameConsoleFixture {
  PaletteConsole() : GameConsoleFixture(Guides::unseen) {}
  ~PaletteConsole() override { core::setActivePalette(Palette::Standard); }
  std::string buttonWord(const std::string& button = kButton) {
    const engine::GameObject* o = engine.scenes().find(button + "/Label");
    const engine::Label* label = o != nullptr ? o->getBehaviour<engine::Label>() : nullptr;
    return label != nullptr ? label->text : "<no label>";
  }
};

// How far a sprite's body colour is from a kind's colour in a palette (CIEDE2000).
double distanceFromKind(const engine::Sprite& sprite, Palette palette, int kind) {
  engine::SurfacePtr pixels = sprite.picture()->rasterise(72, 72);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + 39 * rgba->pitch + 11 * 4;
  const testsupport::Lab drawn = testsupport::seenAs(testsupport::Vision::Normal, p[0], p[1], p[2]);
  SDL_FreeSurface(rgba);
  const core::Rgb c = core::kindColour(palette, kind);
  return testsupport::ciede2000(drawn, testsupport::seenAs(testsupport::Vision::Normal, c.r, c.g, c.b));
}

TEST_F(PaletteConsole, EachPressShowsStoresAndAppliesTheNextPalette) {
  ok("scene MainMenuScene");
  ok("frames 2");
  ok("click CanvasMenu/TopBar/ButtonSet");
  EXPECT_EQ(buttonWord(), "Standard");
  const engine::Sprite heart = engine::Sprite::load("_bubble_1");
  ASSERT_TRUE(heart);

  for (Palette expected : {Palette::RedGreen, Palette::BlueYellow, Palette::HighContrast, Palette::Standard}) {
    SCOPED_TRACE(std::string(core::paletteName(expected)));
    ok(std::string("click ") + kButton);
    EXPECT_EQ(buttonWord(), core::paletteName(expected));
    EXPECT_EQ(ok("get palette")["value"], core::paletteKey(expected));
    EXPECT_EQ(core::activePalette(), expected);
    // Sprites handed out before the press show the new colours without being asked again.
    EXPECT_LT(distanceFromKind(heart, expected, 1), 3.0);
  }
  ok(std::string("click ") + kButton);
  ok("play 12");
  ok("frames 2");
  EXPECT_LT(distanceFromKind(engine::Sprite::load("_bubble_3"), Palette::RedGreen, 3), 3.0) << "in play too";
}

TEST_F(PaletteConsole, ThePausePanelChangesThePaletteAndMotionMidLevel) {
  const std::string colours = "Canvas/Panelset/ButtonColours", motion = "Canvas/Panelset/ButtonMotion";
  ok("play 12");
  ok("settle");
  ok("click Canvas/Panelmain/ButtonPause");
  EXPECT_EQ(buttonWord(colours), "Standard");
  EXPECT_EQ(buttonWord(motion), "Off");
  // Held before the press: a picture showing the kinds and one that shows none.
  const engine::Sprite booster = engine::Sprite::load("button_booster_colour");
  const engine::Sprite pause = engine::Sprite::load("button_pause");
  const std::uint64_t boosterId = booster.picture()->id(), pauseId = pause.picture()->id();

  ok("click " + colours);
  EXPECT_EQ(buttonWord(colours), "Red-green");
  EXPECT_EQ(ok("get palette")["value"], "red-green");
  EXPECT_LT(distanceFromKind(engine::Sprite::load("_bubble_3"), Palette::RedGreen, 3), 3.0);
  EXPECT_NE(booster.picture()->id(), boosterId) << "the booster's bubble follows the palette";
  EXPECT_EQ(pause.picture()->id(), pauseId) << "a picture without kinds is left alone";

  ok("click " + motion);
  EXPECT_EQ(buttonWord(motion), "On");
  EXPECT_EQ(ok("get ReduceMotion")["value"], 1);
  ok("click " + motion);
  EXPECT_EQ(buttonWord(motion), "Off");
  EXPECT_EQ(ok("get ReduceMotion")["value"], 0);

  // The level goes on, and a new one's panel names the palette in use.
  ok("click Canvas/Panelset/ButtonContinue");
  EXPECT_EQ(ok("settle")["settled"], "aiming");
  ok("play 12");
  ok("settle");
  ok("click Canvas/Panelmain/ButtonPause");
  EXPECT_EQ(buttonWord(colours), "Red-green");
}

TEST(PaletteProgram, TheChosenPaletteIsInUseAtTheNextStart) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_palette_program_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string open = "scene MainMenuScene\nframes 2\nclick CanvasMenu/TopBar/ButtonSet\n";
  const std::string press = std::string("click ") + kButton + "\n";
  auto runGame = [&](const std::string& script) {
    std::ofstream(dir / "script") << script << "get palette\nquit\n";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '" +
                                std::string(GLIMMERPOP_BINARY) + "' --headless --console --mute --data-dir '" +
                                (dir / "data").string() + "' < '" + (dir / "script").string() + "' > '" +
                                (dir / "out").string() + "' 2> /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "out");
    std::string line, last;
    while (std::getline(in, line))
      if (line.find("\"key\":\"palette\"") != std::string::npos) last = line;
    return Json::parse(last, nullptr, false).value("value", std::string("<none>"));
  };
  EXPECT_EQ(runGame(open + press + press), "blue-yellow");
  // One more press after a restart moves on from the kept palette, not from the standard one.
  EXPECT_EQ(runGame(open + press), "high-contrast");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace automation
