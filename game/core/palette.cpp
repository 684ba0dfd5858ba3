/*
 * Keeps the active palette and ties it to the pictures and the saved settings. readPalette only
 * returns the saved choice; it takes effect when the caller passes it to setActivePalette.
 * chooseNextPalette steps on from the active palette, not the saved one, then applies and saves
 * the result.
 */
#include "game/core/palette.h"

#include <string>

#include "engine/log/log.h"
#include "engine/render/image_files.h"
#include "engine/render/sprite.h"
#include "engine/store/settings_store.h"

namespace core {
namespace {

constexpr std::string_view kSettingKey = "palette";

Palette active = Palette::Standard;

}  // namespace

Rgb kindColour(int kind) { return kindColour(active, kind); }

engine::Color kindTint(int kind) {
  const Rgb c = kindColour(kind);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}

Palette activePalette() { return active; }

void setActivePalette(Palette palette) {
  active = palette;
  // The folder has to change before the reload below, or the sprites would be checked against the
  // previous palette's pictures.
  engine::setImageVariant(paletteFolder(palette));
  engine::Sprite::reloadChanged();
}

Palette readPalette(engine::SettingsStore& store) {
  if (!store.hasKey(kSettingKey)) return Palette::Standard;
  const std::string saved = store.getString(kSettingKey);
  // Only an exact key matches: "red-green" is accepted, the displayed name "Red-green" is not.
  if (auto palette = paletteFromKey(saved)) return *palette;
  std::string known;
  for (int i = 0; i < kPaletteCount; ++i)
    known += (i > 0 ? ", " : "") + std::string(paletteKey(static_cast<Palette>(i)));
  engine::log::error("saved setting '" + std::string(kSettingKey) + "' holds '" + saved + "', not a palette (" + known +
                     "); using the standard colours");
  return Palette::Standard;
}

void savePalette(engine::SettingsStore& store, Palette palette) { store.setString(kSettingKey, paletteKey(palette)); }

Palette chooseNextPalette(engine::SettingsStore& store) {
  const Palette palette = nextPalette(active);
  setActivePalette(palette);
  savePalette(store, palette);
  return palette;
}

}  // namespace core
