// Frames that draw only what changed must come out exactly as the same state drawn whole, on
// the game's own scenes.
#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

struct PartialFrames : testing::GameConsoleFixture {
  PartialFrames() : GameConsoleFixture(Guides::unseen) { render->setDrawEveryFrame(true); }

  // Runs frames (with `before` ahead of each); every frame drawn in parts is compared with a
  // full redraw of the same state. Returns how many frames were drawn in parts.
  int framesMatchFullRedraws(int frames, const std::function<void(int)>& before = {}) {
    int partial = 0;
    for (int i = 0; i < frames; ++i) {
      if (before) before(i);
      const std::uint64_t parts = render->partialFrames();
      engine.frame(1.0f / 60);
      if (render->partialFrames() == parts) continue;
      ++partial;
      // A picture shown at a borrowed size is drawn again at its own next frame; a full
      // redraw now would already get its own.
      if (render->graphics().textures().providedStandIns()) continue;
      const engine::SurfacePtr drawn = render->graphics().readView();
      render->drawFrame();
      const engine::SurfacePtr whole = render->graphics().readView();
      if (!samePixels(drawn.get(), whole.get(), i)) return partial;
    }
    return partial;
  }
  static bool samePixels(SDL_Surface* a, SDL_Surface* b, int frame) {
    for (int y = 0; y < a->h; ++y) {
      const auto* ra = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
      const auto* rb = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
      for (int x = 0; x < a->w; ++x) {
        if (ra[x] == rb[x]) continue;
        ADD_FAILURE() << "frame " << frame << ": pixel " << x << "," << y << " is " << std::hex << ra[x]
                      << " drawn in parts, " << rb[x] << " drawn whole";
        return false;
      }
    }
    return true;
  }
};

TEST_F(PartialFrames, MenusMatchFullRedraws) {
  for (const char* scene : {"MainStartScene", "MainMenuScene"}) {
    SCOPED_TRACE(scene);
    ok(std::string("scene ") + scene);
    EXPECT_GT(framesMatchFullRedraws(150), 0);
  }
}

TEST_F(PartialFrames, PlayStillAimingAndShootingMatchFullRedraws) {
  ok("seed 3");
  ok("play 1");
  ok("settle");
  SCOPED_TRACE("still");
  EXPECT_GT(framesMatchFullRedraws(60), 0) << "the pup's idle frames are drawn in parts";
  // The guide's panel takes every press until it is closed.
  ok("click Canvas/Panel_Guide/bgone/yes");
  ok("frames 30");
  SCOPED_TRACE("aiming");
  const Json left = ok("aim 60"), right = ok("aim 120");
  framesMatchFullRedraws(40, [&](int i) {
    const Json& at = i % 2 == 0 ? left : right;
    render->input().injectTouch(engine::TouchPhase::Moved, at["x"].get<float>(), at["y"].get<float>());
  });
  ok("release");
  SCOPED_TRACE("a shot flying, popping and falling");
  EXPECT_GT(framesMatchFullRedraws(180), 0);
}

}  // namespace
}  // namespace automation
