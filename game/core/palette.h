#pragma once

// The colours of the six colour kinds (1 heart, 2 star, 3 leaf, 4 drop, 5 diamond, 6 moon) in
// each palette a player can choose, and the palette in use. The picture generators draw the
// bubbles from this same table (header only, so they need none of the game), so the game's
// tints and its pictures never disagree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

namespace detail {

struct PaletteInfo {
  std::string_view name;                          // shown to the player
  std::string_view key;                           // kept in the saved settings, and the palette's picture folder
  std::array<std::uint32_t, kColourKinds> kinds;  // 0xRRGGBB, kind 1 first
};

// Every palette keeps the six kinds at least 12 L* apart, so they stay apart in grey, with hues
// chosen for the colour vision it serves; the high-contrast one spreads them 15 L* apart.
inline constexpr std::array<PaletteInfo, kPaletteCount> kPalettes{{
    {"Standard", "standard", {0xFB4017, 0xF7EF75, 0x79B579, 0x25DBFB, 0x0041B6, 0xA04D75}},
    {"Red-green", "red-green", {0xB82A0C, 0xE6F932, 0xB5D0AE, 0x00AEFF, 0x3F397D, 0xAE6E8B}},
    {"Blue-yellow", "blue-yellow", {0xE35023, 0xFFEE96, 0x99AB73, 0x3DDCE6, 0x004479, 0x7E28EC}},
    {"High contrast", "high-contrast", {0xF11E28, 0xFFFF34, 0xAED892, 0x56AFC1, 0x27224F, 0x8F00B8}},
}};

constexpr const PaletteInfo& info(Palette palette) { return kPalettes[static_cast<std::size_t>(palette)]; }

}  // namespace detail

// The name shown to the player ("Standard", "Red-green", ...).
constexpr std::string_view paletteName(Palette palette) { return detail::info(palette).name; }
// The name kept in the saved settings and used for the palette's picture folder.
constexpr std::string_view paletteKey(Palette palette) { return detail::info(palette).key; }

constexpr std::optional<Palette> paletteFromKey(std::string_view key) {
  for (int i = 0; i < kPaletteCount; ++i)
    if (detail::kPalettes[static_cast<std::size_t>(i)].key == key) return static_cast<Palette>(i);
  return std::nullopt;
}

// The one after `palette`, back to the first after the last: the settings button's order.
constexpr Palette nextPalette(Palette palette) {
  return static_cast<Palette>((static_cast<int>(palette) + 1) % kPaletteCount);
}

// Where a palette's own pictures are, below the images: none for Standard, whose pictures are
// the plain ones, else "palettes/<key>".
inline std::string paletteFolder(Palette palette) {
  return palette == Palette::Standard ? std::string() : "palettes/" + std::string(paletteKey(palette));
}

// The main colour of kind 1..6 in a palette; any other kind is a neutral grey.
constexpr Rgb kindColour(Palette palette, int kind) {
  if (kind < 1 || kind > kColourKinds) return {0xbb, 0xbb, 0xbb};
  const std::uint32_t c = detail::info(palette).kinds[static_cast<std::size_t>(kind - 1)];
  return {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)};
}

// The same in the active palette.
Rgb kindColour(int kind);
// The active palette's kind colour as a drawing tint (alpha 1).
engine::Color kindTint(int kind);

Palette activePalette();
// Also points the picture lookup at the palette's own bubbles and redraws those already shown.
void setActivePalette(Palette palette);

// The saved choice under "palette". An unknown value is logged and reads as Standard.
Palette readPalette(engine::SettingsStore& store);
void savePalette(engine::SettingsStore& store, Palette palette);
// A press of a settings panel's Colours button: the next palette, applied at once and kept.
Palette chooseNextPalette(engine::SettingsStore& store);

}  // namespace core
