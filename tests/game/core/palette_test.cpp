/*
 * Checks that a colour palette can be saved and read back, that unusable saved values fall back to
 * the standard palette, that stepping through the palettes forms a full cycle, and that the active
 * palette decides the colours of the kinds. Saving and reading go through an in-memory settings
 * store, while the active palette is global state which the last palette test has to put back.
 */
#include "game/core/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"

namespace core {
namespace {

constexpr Palette kAll[] = {Palette::Standard, Palette::RedGreen, Palette::BlueYellow, Palette::HighContrast};

TEST(Palette, EachPaletteSurvivesTheSaveFile) {
  for (Palette p : kAll) {
    // A fresh store for each palette means that a value left by the previous round cannot make a
    // failed save look good.
    engine::SettingsStore store;
    savePalette(store, p);
    EXPECT_EQ(readPalette(store), p) << paletteName(p);
  }
}

TEST(Palette, NothingSavedIsTheStandardPaletteWithoutComplaint) {
  engine::SettingsStore store;
  engine::LogCapture log;
  EXPECT_EQ(readPalette(store), Palette::Standard);
  EXPECT_TRUE(log.lines().empty());
}

TEST(Palette, AnUnknownSavedValueIsLoggedAndLeftAlone) {
  struct Case {
    const char* label;
    void (*write)(engine::SettingsStore&);
  };
  // The saved text has to be the exact key. A display name, an empty text or a value of another
  // type counts as unknown, even where the setting is present.
  const Case cases[] = {
      {"unknown name", [](engine::SettingsStore& s) { s.setString("palette", "sepia"); }},
      {"display name", [](engine::SettingsStore& s) { s.setString("palette", "Red-green"); }},
      {"empty", [](engine::SettingsStore& s) { s.setString("palette", ""); }},
      {"integer", [](engine::SettingsStore& s) { s.setInt("palette", 2); }},
  };
  for (const Case& c : cases) {
    engine::SettingsStore store;
    c.write(store);
    // Capturing starts after the write, so the single error expected below can only come from
    // reading.
    engine::LogCapture log;
    EXPECT_EQ(readPalette(store), Palette::Standard) << c.label;
    const auto errors = log.lines(engine::LogLevel::error);
    ASSERT_EQ(errors.size(), 1u) << c.label;
    EXPECT_NE(errors[0].find("'palette'"), std::string::npos) << errors[0];
    // Reading must not erase or repair the entry; the unknown value stays in the store.
    EXPECT_TRUE(store.hasKey("palette")) << c.label;
  }
}

TEST(Palette, TheButtonVisitsEveryPaletteOnceAndComesBack) {
  std::set<std::string_view> names;
  Palette p = Palette::Standard;
  // After kPaletteCount steps the walk must be back at the start. The set drops duplicates, so its
  // full size proves that no palette was visited twice.
  for (int i = 0; i < kPaletteCount; ++i) {
    names.insert(paletteName(p));
    EXPECT_EQ(paletteFromKey(paletteKey(p)), p);
    p = nextPalette(p);
  }
  EXPECT_EQ(p, Palette::Standard);
  EXPECT_EQ(names.size(), std::size_t(kPaletteCount));
  EXPECT_EQ(paletteFromKey("Standard"), std::nullopt);
}

TEST(Palette, TheActivePaletteColoursTheKinds) {
  for (Palette p : kAll) {
    setActivePalette(p);
    for (int kind = 1; kind <= kColourKinds; ++kind) {
      const Rgb c = kindColour(p, kind);
      EXPECT_EQ(kindColour(kind), c);
      // Channels are scaled from 0..255 to 0..1, so 51 becomes 0.2, and the tint is fully opaque.
      EXPECT_EQ(kindTint(kind), (engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}));
    }
  }
  // The active palette outlives this test, so the standard one is restored for later tests.
  setActivePalette(Palette::Standard);
  // Kinds without a colour of their own draw neutral rather than borrowing one.
  EXPECT_EQ(kindColour(0), kindColour(Palette::HighContrast, 7));
  EXPECT_NE(kindColour(0), kindColour(1));
}

}  // namespace
}  // namespace core
