/*
 * Ties a web client and a data folder to an engine; of() adds the system to an engine that lacks
 * one. scratch_ records whether the folder name was made up here, since only then may the
 * destructor delete the folder.
 */
#include "engine/net/net_system.h"

#include <unistd.h>

#include <system_error>

#include "engine/net/data_folder_choice.h"

namespace engine {

namespace {

// Only picks a name; DataFolder makes the folder at the first write.
std::filesystem::path scratchFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  static int made = 0;
  return base / ("glimmerpop-scratch-" + std::to_string(getpid()) + "-" + std::to_string(made++));
}

}  // namespace

NetSystem::NetSystem(Engine& engine) : NetSystem(dataFolderFor(engine.options())) {}

NetSystem::NetSystem(std::optional<std::filesystem::path> dataFolder)
    : scratch_(!dataFolder), files_(dataFolder ? *dataFolder : scratchFolder()) {}

NetSystem::~NetSystem() {
  if (scratch_) {
    // Collecting the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(files_.root(), ec);
  }
}

NetSystem& NetSystem::of(Engine& engine) {
  if (auto* net = engine.findSystem<NetSystem>()) return *net;
  auto made = std::make_unique<NetSystem>(engine);
  // Taken before the move, which leaves made empty.
  NetSystem& net = *made;
  engine.addSystem(std::move(made));
  return net;
}

namespace net {

WebClient& web() { return NetSystem::of(Engine::current()).web(); }
DataFolder& files() { return NetSystem::of(Engine::current()).files(); }

}  // namespace net
}  // namespace engine
