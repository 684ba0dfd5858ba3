#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/store/settings_store.h"

namespace engine {

// Owns the game's saved settings: <data folder>/settings.db, or memory only when the engine
// has no data folder (a headless run without --data-dir). Writes the file refused are tried
// again every half second of frames.
class StoreSystem : public System {
 public:
  static constexpr const char* kFileName = "settings.db";
  static constexpr int kRetryEveryFrames = 30;

  explicit StoreSystem(Engine& engine);
  explicit StoreSystem(std::optional<std::filesystem::path> dataFolder);

  SettingsStore& settings() { return *settings_; }
  void endFrame() override;

  // The engine's store, made (from its options) if it has none yet.
  static StoreSystem& of(Engine& engine);

 private:
  std::unique_ptr<SettingsStore> settings_;
  int framesSinceRetry_ = 0;
};

namespace store {
// The current engine's saved settings.
SettingsStore& settings();
}  // namespace store

}  // namespace engine
