#include "game/core/palette.h"

#include <array>
#include <string>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"

namespace core {
namespace {

constexpr std::string_view kSettingKey = "palette";

struct PaletteInfo {
  std::string_view name;
  std::string_view key;
  std::array<std::uint32_t, kColourKinds> kinds;  // 0xRRGGBB, kind 1 first
};

// Each palette spaces the six kinds at least 12 L* apart, so they stay apart in grey, and picks
// the hues that stay apart for the colour vision it is meant for.
constexpr std::array<PaletteInfo, kPaletteCount> kPalettes{{
    {"Standard", "standard", {0xFB4017, 0xF7EF75, 0x79B579, 0x25DBFB, 0x0041B6, 0xA04D75}},
    {"Red-green", "red-green", {0xC50009, 0xF4F63A, 0x9AD7B0, 0x13AFFF, 0x04437A, 0xB16F8E}},
    {"Blue-yellow", "blue-yellow", {0xFD2502, 0xFFF14B, 0x94AE47, 0x03DBFF, 0x224177, 0x8C4888}},
    {"High contrast", "high-contrast", {0xF11E28, 0xFFFF34, 0xAED892, 0x56AFC1, 0x27224F, 0x8F00B8}},
}};

constexpr Rgb kNeutral{0xbb, 0xbb, 0xbb};

Palette active = Palette::Standard;

const PaletteInfo& info(Palette palette) { return kPalettes[static_cast<std::size_t>(palette)]; }

}  // namespace

std::string_view paletteName(Palette palette) { return info(palette).name; }

std::string_view paletteKey(Palette palette) { return info(palette).key; }

std::optional<Palette> paletteFromKey(std::string_view key) {
  for (int i = 0; i < kPaletteCount; ++i)
    if (kPalettes[std::size_t(i)].key == key) return static_cast<Palette>(i);
  return std::nullopt;
}

Palette nextPalette(Palette palette) { return static_cast<Palette>((static_cast<int>(palette) + 1) % kPaletteCount); }

Rgb kindColour(Palette palette, int kind) {
  if (kind < 1 || kind > kColourKinds) return kNeutral;
  const std::uint32_t c = info(palette).kinds[std::size_t(kind - 1)];
  return {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)};
}

Rgb kindColour(int kind) { return kindColour(active, kind); }

engine::Color kindTint(int kind) {
  const Rgb c = kindColour(kind);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}

Palette activePalette() { return active; }

void setActivePalette(Palette palette) { active = palette; }

Palette readPalette(engine::SettingsStore& store) {
  if (!store.hasKey(kSettingKey)) return Palette::Standard;
  const std::string saved = store.getString(kSettingKey);
  if (auto palette = paletteFromKey(saved)) return *palette;
  engine::log::error("saved setting '" + std::string(kSettingKey) + "' holds an unknown palette '" + saved +
                     "'; using the standard colours");
  return Palette::Standard;
}

void savePalette(engine::SettingsStore& store, Palette palette) { store.setString(kSettingKey, paletteKey(palette)); }

}  // namespace core
