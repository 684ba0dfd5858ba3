/*
 * Checks the options in order: in-memory settings rule out even a given folder, which in turn
 * beats headless.
 */
#include "engine/net/data_folder_choice.h"

#include "engine/net/data_folder.h"

namespace engine {

std::optional<std::filesystem::path> dataFolderFor(const Engine::Options& options) {
  if (options.settingsInMemory) return std::nullopt;
  if (!options.dataDir.empty()) return std::filesystem::path(options.dataDir);
  if (options.headless) return std::nullopt;
  return resolveDataFolder();
}

}  // namespace engine
