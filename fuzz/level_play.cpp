// Whatever the level readers accept must be playable: the level starts and aiming opens.
// The input is a shot file, a NUL byte, then a board file; inputs the readers refuse are done.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "automation/console.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/core/g.h"
#include "game/levels/level_format_error.h"
#include "game/levels/level_readers.h"
#include "game/levels/levels.h"
#include "scenes/register_scenes.h"

namespace {

// One headless game for the whole run: a level start loads the play scene afresh each time.
struct Game {
  Game() : engine(engine::Engine::Options{.headless = true, .mute = true}) {
    engine::Log::instance().setEcho(false);
    engine::WindowOptions window;
    window.headless = true;
    engine::installWindow(engine, window);
    scenes::registerScenes(engine);
    engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
    for (int i = 1; i <= 20; ++i) store.setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);
    console = std::make_unique<automation::Console>(engine);
  }
  engine::Engine engine;
  std::unique_ptr<automation::Console> console;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  const std::size_t split = input.find('\0');
  if (split == std::string::npos) return 0;
  const std::string shots = input.substr(0, split);
  const std::string board = input.substr(split + 1);
  try {
    const levels::ShootBullData shoot = levels::readShootBull("leveldatashoot1", shots);
    levels::readLevel("leveldata1", board, levels::rowsForGameType(shoot.current_game_type), core::G.cols);
  } catch (const levels::LevelFormatError&) {
    return 0;
  }

  static Game game;
  levels::Levels* loader = levels::Levels::Instance();
  loader->setTextSource(
      [&](std::string_view name) -> std::optional<std::string> { return name == "leveldata1" ? board : shots; });
  const automation::Json played = game.console->answer("play 1").value_or(automation::Json::object());
  if (!played.value("ok", false)) std::abort();  // accepted, yet the level start refused it
  const automation::Json settled = game.console->answer("settle 30").value_or(automation::Json::object());
  if (settled.value("settled", std::string()) != "aiming") std::abort();
  return 0;
}
