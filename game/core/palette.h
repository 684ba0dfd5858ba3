#pragma once

// The colours of the six colour kinds (1 heart, 2 star, 3 leaf, 4 drop, 5 diamond, 6 moon) in
// each palette a player can choose, and the palette in use. The generated bubble pictures take
// their colours from this table too, so the game and its art never disagree.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {
class SettingsStore;
}

namespace core {

enum class Palette { Standard, RedGreen, BlueYellow, HighContrast };
inline constexpr int kPaletteCount = 4;
inline constexpr int kColourKinds = 6;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

// The name shown to the player ("Standard", "Red-green", ...).
std::string_view paletteName(Palette palette);
// The name kept in the saved settings and used for the palette's picture folder.
std::string_view paletteKey(Palette palette);
std::optional<Palette> paletteFromKey(std::string_view key);
// The one after `palette`, back to the first after the last: the settings button's order.
Palette nextPalette(Palette palette);

// The main colour of kind 1..6 in a palette; any other kind is a neutral grey.
Rgb kindColour(Palette palette, int kind);
// The same in the active palette.
Rgb kindColour(int kind);
// The active palette's kind colour as a drawing tint (alpha 1).
engine::Color kindTint(int kind);

Palette activePalette();
void setActivePalette(Palette palette);

// The saved choice under "palette". An unknown value is logged and reads as Standard.
Palette readPalette(engine::SettingsStore& store);
void savePalette(engine::SettingsStore& store, Palette palette);

}  // namespace core
