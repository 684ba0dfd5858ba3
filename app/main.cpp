// Glimmerpop: parse the options, build the engine, load the first scene, run.
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/core/command_line.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

int main(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "glimmerpop";
  engine::CommandLineResult parsed = engine::parseCommandLine(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s: %s\n%s", program, parsed.error.c_str(), engine::usage(program).c_str());
    return 2;
  }
  const engine::CommandLine& cl = parsed.options;
  if (cl.help) {
    std::fputs(engine::usage(program).c_str(), stdout);
    return 0;
  }

  engine::Engine::Options options;
  options.headless = cl.headless;
  options.fullscreen = cl.fullscreen;
  options.mute = cl.mute;
  options.seed = cl.seed ? *cl.seed : std::random_device{}();
  options.dataDir = cl.dataDir.empty() ? engine::defaultDataDir() : cl.dataDir;

  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    engine::log::warning("cannot create the data folder " + options.dataDir + ": " + ec.message());
  } else {
    engine::log::setLogFile(std::filesystem::path(options.dataDir) / "glimmerpop.log");
  }

  engine::Engine engine(options);
  engine::log::info("Glimmerpop starting, seed " + std::to_string(options.seed));

  // The window, input, audio and the game's scenes plug in here as their systems land.

  if (cl.headless) {
    // Nothing to drive the game yet: a few frames on the virtual clock, then out.
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
    return 0;
  }
  engine.run();
  return 0;
}
