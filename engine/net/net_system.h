#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/engine.h"
#include "engine/net/data_folder.h"
#include "engine/net/web_client.h"

namespace engine {

// Web requests and the private data folder for the game. Finished requests are handed over
// at the start of each frame, before any behaviour runs. Without a data folder (a headless
// run without --data-dir) files go to a scratch folder removed with the system.
class NetSystem : public System {
 public:
  explicit NetSystem(Engine& engine);
  explicit NetSystem(std::optional<std::filesystem::path> dataFolder);
  ~NetSystem() override;

  WebClient& web() { return web_; }
  DataFolder& files() { return files_; }

  void beginFrame() override { web_.poll(); }

  // The engine's system, made (from its options) if it has none yet.
  static NetSystem& of(Engine& engine);

 private:
  bool scratch_;
  DataFolder files_;
  WebClient web_;
};

namespace net {
WebClient& web();     // the current engine's
DataFolder& files();  // the current engine's data folder
}  // namespace net

}  // namespace engine
