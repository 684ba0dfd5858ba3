/*
 * Saves a window's position and size to settings and restores them, checking the result against
 * what SDL itself reports. Restoring returns false, and leaves the window as it is, both when
 * nothing is saved and when the saved place fits no connected display.
 */
#include "game/progress/saved_window_place.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/render/window_place.h"
#include "engine/store/store_system.h"

namespace progress {
namespace {

// A real window on SDL's offscreen video driver, and saved settings in memory.
struct WindowPlaceTest : ::testing::Test {
  engine::Engine engine{engine::Engine::Options{}};
  engine::StoreSystem store{std::nullopt};
  engine::RenderSystem* render = nullptr;
  void SetUp() override {
    engine::WindowOptions options;
    options.fitDesktop = false;
    options.vsync = false;
    render = engine::installWindow(engine, options);
    // A fatal failure in SetUp skips the test body, so window() is not reached with a null render.
    ASSERT_NE(render, nullptr);
  }
  SDL_Window* window() { return render->graphics().window(); }
  engine::WindowPlace placeNow() {
    engine::WindowPlace p;
    SDL_GetWindowPosition(window(), &p.x, &p.y);
    SDL_GetWindowSize(window(), &p.w, &p.h);
    return p;
  }
};

TEST_F(WindowPlaceTest, TheWindowComesBackWhereItWasLeft) {
  EXPECT_FALSE(restoreWindowPlace(window(), store.settings())) << "nothing saved yet";
  SDL_SetWindowSize(window(), 360, 600);
  SDL_SetWindowPosition(window(), 40, 30);
  // Read back from SDL instead of assuming 360x600 at 40,30, so the comparison uses the place the
  // window really took.
  const engine::WindowPlace left = placeNow();
  saveWindowPlace(window(), store.settings());

  // Both size and position are changed, so neither can match the saved place unless it is
  // restored.
  SDL_SetWindowSize(window(), 480, 800);
  SDL_SetWindowPosition(window(), 0, 0);
  ASSERT_TRUE(restoreWindowPlace(window(), store.settings()));
  EXPECT_EQ(placeNow(), left);
  // The drawable width is checked only after a frame, which lets the view pick up the restored
  // size.
  engine.frame(1.0f / 60);
  EXPECT_EQ(render->graphics().mapping().drawableW, 360) << "the view follows the restored size";
}

TEST_F(WindowPlaceTest, APlaceOnNoConnectedDisplayIsLeftAlone) {
  engine::SettingsStore& s = store.settings();
  s.setInt("window_x", 50000);
  s.setInt("window_y", 50000);
  s.setInt("window_h", 600);
  s.setInt("window_w", 360);
  // Taken before the attempt, so that even a partial move or resize would show in the last
  // comparison.
  const engine::WindowPlace before = placeNow();
  engine::LogCapture log;
  EXPECT_FALSE(restoreWindowPlace(window(), s));
  EXPECT_TRUE(
      log.contains("the saved window place 360x600 at 50000,50000 fits no display now; the window opens centred"));
  EXPECT_EQ(placeNow(), before);
}

}  // namespace
}  // namespace progress
