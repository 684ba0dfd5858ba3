/*
 * Turns key bindings to and from the JSON string stored under kKeyBindings. A missing key gives a
 * default-constructed map; parse errors are logged one by one and the map that came back with them
 * is still used. Without a render system nothing is loaded or applied.
 */
#include "game/progress/saved_key_map.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/store/settings_store.h"
#include "engine/store/store_system.h"

namespace progress {

engine::KeyMap loadKeyMap(engine::SettingsStore& store) {
  if (!store.hasKey(kKeyBindings)) return {};
  engine::KeyMap::Loaded loaded = engine::KeyMap::fromJson(store.getString(kKeyBindings));
  for (const std::string& error : loaded.errors) engine::log::error(error);
  return loaded.map;
}

void saveKeyMap(engine::SettingsStore& store, const engine::KeyMap& map) {
  store.setString(kKeyBindings, map.toJson());
}

void applySavedKeyMap(engine::Engine& engine) {
  if (auto* render = engine.findSystem<engine::RenderSystem>())
    render->input().setKeyMap(loadKeyMap(engine::StoreSystem::of(engine).settings()));
}

}  // namespace progress
