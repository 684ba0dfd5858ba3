/*
 * Reads and writes the reduce-motion switch as a stored 0 or 1. The engine overload only looks up
 * the settings store, so readInt's range check serves both.
 */
#include "game/progress/motion_setting.h"

#include "engine/core/engine.h"
#include "engine/store/store_system.h"
#include "game/progress/saved_value.h"

namespace progress {

bool reducesMotion(engine::SettingsStore& store) { return readInt(store, kReduceMotionKey, 0, 0, 1) == 1; }

bool reducesMotion(engine::Engine& engine) { return reducesMotion(engine::StoreSystem::of(engine).settings()); }

void saveReduceMotion(engine::SettingsStore& store, bool on) { store.setInt(kReduceMotionKey, on ? 1 : 0); }

}  // namespace progress
