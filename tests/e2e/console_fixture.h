#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "automation/console.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"

namespace automation::testing {

// A headless engine with an offscreen screen and a console on it.
struct ConsoleFixture : ::testing::Test {
  ConsoleFixture() : engine(engine::Engine::Options{}) {
    engine::WindowOptions window;
    window.headless = true;
    render = engine::installWindow(engine, window);
    console = std::make_unique<Console>(engine);
  }

  // One command; its answer must be exactly one line of JSON.
  Json run(std::string_view line) {
    const std::string text = console->execute(line);
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    Json answer = Json::parse(text, nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << "not JSON: " << text;
    return answer;
  }
  // The error of a command that must fail.
  std::string errorOf(std::string_view line) {
    const Json a = run(line);
    EXPECT_EQ(a.value("ok", true), false) << line << " -> " << a.dump();
    return a.value("error", std::string());
  }
  // A command that must succeed.
  Json ok(std::string_view line) {
    Json a = run(line);
    EXPECT_EQ(a.value("ok", false), true) << line << " -> " << a.dump();
    return a;
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  std::unique_ptr<Console> console;
};

}  // namespace automation::testing
