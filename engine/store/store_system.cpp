/*
 * Ties the settings store to an engine: it is opened on a file in the data folder or, with no
 * folder, without a path, is found or made on first request, and is prompted at frame end to retry
 * the writes it still holds.
 */
#include "engine/store/store_system.h"

#include "engine/net/data_folder_choice.h"

namespace engine {

StoreSystem::StoreSystem(Engine& engine) : StoreSystem(dataFolderFor(engine.options())) {}

StoreSystem::StoreSystem(std::optional<std::filesystem::path> dataFolder)
    : settings_(dataFolder ? std::make_unique<SettingsStore>(*dataFolder / kFileName)
                           : std::make_unique<SettingsStore>()) {}

void StoreSystem::endFrame() {
  // The first test short-circuits, so the counter moves only in frames that have held writes; the
  // 30th such frame retries and starts the count again.
  if (settings_->heldWrites() == 0 || ++framesSinceRetry_ < kRetryEveryFrames) return;
  framesSinceRetry_ = 0;
  settings_->retryHeld();
}

StoreSystem& StoreSystem::of(Engine& engine) {
  if (auto* store = engine.findSystem<StoreSystem>()) return *store;
  auto made = std::make_unique<StoreSystem>(engine);
  StoreSystem& store = *made;
  engine.addSystem(std::move(made));
  return store;
}

namespace store {

SettingsStore& settings() { return StoreSystem::of(Engine::current()).settings(); }

}  // namespace store
}  // namespace engine
