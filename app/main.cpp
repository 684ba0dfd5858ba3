// Glimmerpop: parse the options, build the engine, load the first scene, run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <iostream>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "automation/console.h"
#include "automation/replay.h"
#include "automation/replay_game.h"
#include "engine/core/command_line.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/net/data_folder_choice.h"
#include "engine/render/raster_cache.h"
#include "engine/render/render_system.h"
#include "engine/store/profile_lock.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/palette.h"
#include "game/levels/levels.h"
#include "game/menus/level_census.h"
#include "game/menus/main_menu.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/saved_key_map.h"
#include "game/progress/saved_window_place.h"
#include "scenes/register_scenes.h"

namespace {

constexpr std::uintmax_t kLogKeepBytes = 1 << 20;
// The title's, the map's and a level's pictures at one window size, several times over.
constexpr std::uintmax_t kKeptPicturesBytes = std::uintmax_t(64) << 20;
constexpr const char* kTitleScene = "MainStartScene";
constexpr const char* kPlayScene = "MainPlayScene";
constexpr const char* kMapScene = "MainMenuScene";

// Where the log goes: the data folder when the run has one (headless runs only with --data-dir).
void openLogFile(const engine::Engine::Options& options) {
  std::optional<std::filesystem::path> folder = engine::dataFolderFor(options);
  if (!folder) return;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (ec) {
    engine::log::warning("cannot create the data folder " + folder->string() + ": " + ec.message());
    return;
  }
  // One earlier run's log is kept beside the current one, so the file cannot grow for ever.
  std::filesystem::path file = *folder / "glimmerpop.log";
  if (std::filesystem::file_size(file, ec) > kLogKeepBytes && !ec)
    std::filesystem::rename(file, *folder / "glimmerpop.log.1", ec);
  engine::log::setLogFile(file);
}

// With no display SDL falls back to a driver that draws nowhere: a window nobody can see.
// Asked for by name (SDL_VIDEODRIVER, as tests do) it is meant; found on its own it is not.
std::string missingDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return {};
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return {};
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && SDL_strcasecmp(asked, driver) == 0) return {};
  return "there is no display to open a window on; run it from a desktop session, or with --headless";
}

// The saved settings open on a thread of their own while the window is made: neither needs the
// other, and both take a while.
std::future<std::unique_ptr<engine::StoreSystem>> openStoreAside(const engine::Engine::Options& options) {
  return std::async(std::launch::async, [folder = engine::dataFolderFor(options)] {
    return std::make_unique<engine::StoreSystem>(folder);
  });
}

// Prints which level first uses each cell code; problems with the level files go to stderr.
int printCensus(const std::string& program) {
  levels::Levels* levels = levels::Levels::Instance();
  if (levels == nullptr) return 1;
  std::string problems;
  std::fputs(menus::levelCensus(*levels, core::G.GameMaxLevel, problems).c_str(), stdout);
  if (!problems.empty()) std::fprintf(stderr, "%s: %s", program.c_str(), problems.c_str());
  return 0;
}

// The title, or the level asked for; a level with no life left to spend waits on the map.
const char* firstScene(const engine::CommandLine& cl) {
  if (!cl.level) return kTitleScene;
  core::Commondata.level_number = *cl.level;
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr || data->getHeartNumber() > 0) return kPlayScene;
  engine::log::warning("no lives left for level " + std::to_string(*cl.level) + ": the map opens instead");
  return kMapScene;
}

// Plays a recorded game back from its start: in a window at the game's own pace, then the game
// goes on from where the replay left it; headless, as fast as it goes, for checks.
int watchReplay(engine::Engine& engine, const automation::Replay& replay, bool headless) {
  automation::Console console(engine);
  console.session().realTime = !headless;
  std::string summary;
  try {
    const automation::Json end = automation::playReplay(console, replay);
    summary = "level " + std::to_string(replay.level) + " seed " + std::to_string(replay.seed) + ": " +
              end.value("outcome", std::string("playing")) + " after " + std::to_string(replay.shots.size()) +
              " shots, " + std::to_string(end.value("stars", 0)) + " stars";
  } catch (const automation::CommandError& e) {
    std::fprintf(stderr, "glimmerpop: the replay stopped: %s\n", e.what());
    if (headless) return 1;
  }
  if (!summary.empty()) std::printf("replay: %s\n", summary.c_str());
  std::fflush(stdout);
  if (headless) return 0;
  console.session().realTime = false;
  engine.run();
  return 0;
}

// Pictures, sounds and text come and go in blocks of tens of kilobytes to megabytes. glibc
// would raise its mmap threshold to the largest block freed, after which those blocks live in the
// heap, leave holes as they go, and the process keeps their pages. A fixed threshold keeps them
// mapped apart and handed back when freed; two arenas are plenty for the few threads we run.
void tuneAllocator() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  tuneAllocator();
  const std::string program = "glimmerpop";
  engine::CommandLineResult parsed = engine::parseCommandLine(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), engine::usage(program).c_str());
    return 2;
  }
  const engine::CommandLine& cl = parsed.options;
  if (cl.help) {
    std::fputs(engine::usage(program).c_str(), stdout);
    return 0;
  }
  if (cl.level && *cl.level > core::G.GameMaxLevel) {
    std::fprintf(stderr, "%s: option --level: the levels are 1 to %d, not %d\n", program.c_str(), core::G.GameMaxLevel,
                 *cl.level);
    return 2;
  }

  // A bad replay file is reported and the game starts as usual.
  std::optional<automation::Replay> replay;
  if (!cl.replay.empty()) {
    std::string error;
    replay = automation::readReplay(cl.replay, error);
    if (!replay) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      if (cl.headless) return 1;
    }
  }

  engine::Engine::Options options;
  options.headless = cl.headless;
  // The replay's game is a fresh player's, whatever this profile holds, and leaves it untouched.
  options.settingsInMemory = replay.has_value();
  options.fullscreen = cl.fullscreen;
  options.mute = cl.mute;
  options.seed = cl.seed ? *cl.seed : std::random_device{}();
  options.dataDir = cl.dataDir;
  // Two copies on one profile would each write over the other's progress.
  std::optional<engine::ProfileLock> profile;
  if (std::optional<std::filesystem::path> folder = engine::dataFolderFor(options)) {
    std::string error;
    profile = engine::ProfileLock::acquire(*folder, error);
    if (!profile) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      return 3;
    }
  }
  openLogFile(options);
  // Rasterised pictures are kept beside the saved settings, so the next start draws sooner.
  if (auto folder = engine::dataFolderFor(options)) engine::RasterCache::setFolder(*folder / "pictures");

  std::future<std::unique_ptr<engine::StoreSystem>> store = openStoreAside(options);
  engine::Engine engine(options);
  if (cl.census) {
    engine.addSystem(store.get());
    return printCensus(program);
  }
  engine::log::info("Glimmerpop starting, seed " + std::to_string(options.seed));

  engine::WindowOptions window;
  window.headless = cl.headless;
  window.fullscreen = cl.fullscreen;
  engine::RenderSystem* screen = engine::installWindow(engine, window);
  if (screen == nullptr && !cl.headless) {
    engine::log::error("no window could be opened");
    return 1;
  }
  engine.addSystem(store.get());
  if (const std::string missing = missingDisplay(); !cl.headless && !missing.empty()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), missing.c_str());
    return 4;
  }
  // Pads and the remembered window place are for a window's player; headless runs are driven
  // by the console alone.
  SDL_Window* desktopWindow = screen != nullptr && !cl.headless ? screen->graphics().window() : nullptr;
  if (desktopWindow != nullptr) {
    screen->input().enableGamepads();
    progress::restoreWindowPlace(desktopWindow, engine::StoreSystem::of(engine).settings());
  }
  progress::applySavedKeyMap(engine);

  scenes::registerScenes(engine);
  menus::readSoundSwitches();
  core::setActivePalette(core::readPalette(engine::StoreSystem::of(engine).settings()));
  if (replay) return watchReplay(engine, *replay, cl.headless);
  engine.scenes().loadScene(firstScene(cl));

  if (cl.console) {
    // Standard output carries the console's answers only; the log goes to stderr and its file.
    automation::Console console(engine);
    console.session().finishSceneLoad();  // the first scene is in place before the first command
    console.run(std::cin, std::cout);
    return 0;
  }
  if (cl.headless) {
    // Nothing drives a headless game without the console: a few frames on the virtual clock, then out.
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
    return 0;
  }
  engine.run();
  progress::saveWindowPlace(desktopWindow, engine::StoreSystem::of(engine).settings());
  engine::RasterCache::trim(kKeptPicturesBytes);
  return 0;
}
