#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

struct PauseLog : Behaviour {
  std::vector<bool> calls;
  void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A 480 x 800 window, as on a desktop too small to scale it, without waiting for vsync.
RenderSystem* openWindow(Engine& engine) {
  WindowOptions options;
  options.fitDesktop = false;
  options.vsync = false;
  return installWindow(engine, options);
}

void push(Uint8 windowEvent) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  SDL_PushEvent(&e);
}

// A real window on SDL's offscreen video driver (the tests' driver): events go the same way as
// on a desktop.
TEST(Window, FocusAndMinimisingPauseTheApplication) {
  Engine engine{Engine::Options{}};
  RenderSystem* render = openWindow(engine);
  ASSERT_NE(render, nullptr);
  ASSERT_FALSE(render->headless());
  EXPECT_EQ(render->screenSize(), (Vec2{480, 800}));
  auto& log = engine.scenes().active().createObject("manager").addBehaviour<PauseLog>();

  push(SDL_WINDOWEVENT_FOCUS_LOST);
  engine.frame(1.0f / 60);
  push(SDL_WINDOWEVENT_MINIMIZED);
  engine.frame(1.0f / 60);  // still paused: no second call
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  engine.frame(1.0f / 60);  // minimised still
  push(SDL_WINDOWEVENT_RESTORED);
  engine.frame(1.0f / 60);
  EXPECT_EQ(log.calls, (std::vector<bool>{true, false}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine.frame(1.0f / 60);
  EXPECT_TRUE(engine.quitRequested());
}

TEST(Window, KeysAndClicksReachTheInputAndF11IsNotAShot) {
  Engine engine{Engine::Options{}};
  RenderSystem* render = openWindow(engine);
  ASSERT_NE(render, nullptr);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 100;
  click.button.y = 700;
  SDL_PushEvent(&click);
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);
  engine.frame(1.0f / 60);
  EXPECT_TRUE(render->input().backKey());
  EXPECT_FALSE(render->input().getKey(SDLK_F11));
  ASSERT_EQ(render->input().touchCount(), 1);
  EXPECT_EQ(render->input().getTouch(0).position, (Vec2{100, 100}));
}

}  // namespace
}  // namespace engine
