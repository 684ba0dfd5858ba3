/*
 * Runs a bubble along the path chosen by its type number and checks where it ends up, how long
 * that takes and which completion message it receives. The paths are lists of scene nodes, and
 * pathMove starts a movement which the engine's frames then carry forward. A small listener on the
 * bubble records messages by name, so a missing, wrong or repeated one shows up.
 */
#include "game/effects/bullpath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace effects {
namespace {

// Stands in for a shooter bubble: notes the completions it receives.
class Received : public engine::Behaviour {
 public:
  std::vector<std::string> names;
  void awake() override {
    on("complete", [this] { names.push_back("complete"); });
    on("canShootbull", [this] { names.push_back("canShootbull"); });
  }
};

TEST(Bullpath, EachTypeFollowsItsPathInItsTime) {
  struct Case {
    int type;
    float time;  // 0: no movement
    engine::Vec3 end;
    const char* completion;  // empty: none
  };
  const engine::Vec3 queue{-150, -560}, cannon{0, -520}, out{0, 900};
  const Case cases[] = {
      {1, 0.5f, cannon, "complete"}, {2, 0.5f, queue, ""}, {3, 0.05f, out, "canShootbull"}, {4, 0, queue, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A new engine for every case keeps nodes, movements and messages of one type from reaching
    // the next.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().active();
    auto node = [&](const char* name, engine::Vec3 at) {
      engine::GameObject& o = scene.createObject(name);
      o.transform().setPosition(at);
      return engine::Ref<engine::GameObject>(o);
    };
    auto& paths = scene.createObject("bull_path").addBehaviour<bullpath>();
    paths.path = {node("p0", queue), node("p1", {-80, -500}), node("p2", cannon)};
    paths.path_back = {node("b0", cannon), node("b1", {-80, -580}), node("b2", queue)};
    paths.path_shoot = {node("s0", cannon), node("s1", out)};
    engine::GameObject& bubble = scene.createObject("ball");
    // Type 2 runs from the cannon back to the queue, so it has to start at the other end;
    // otherwise it would already be at its goal.
    bubble.transform().setPosition(c.type == 2 ? cannon : queue);
    auto& got = bubble.addBehaviour<Received>();
    paths.pathMove(bubble, c.type);
    if (c.time == 0) {
      // No movement may even be registered for this type. The case ends early because its time of
      // 0 would make the frame step below 0.
      EXPECT_EQ(engine.tweens().count(bubble), 0u);
      engine.frame(0.1f);
      EXPECT_EQ(bubble.transform().position(), queue);
      continue;
    }
    const float dt = c.time / 10;
    // Nine steps cover nine tenths of the time, such as 0.45 of 0.5 s, and no message may have
    // arrived yet. Two more reach 0.55 s, which passes the end even with rounding.
    for (int i = 0; i < 9; ++i) engine.frame(dt);
    EXPECT_TRUE(got.names.empty());
    for (int i = 0; i < 2; ++i) engine.frame(dt);
    const engine::Vec3 at = bubble.transform().position();
    EXPECT_NEAR(at.x, c.end.x, 0.01f);
    EXPECT_NEAR(at.y, c.end.y, 0.01f);
    // Comparing whole lists means that the message must arrive exactly once, and that type 2 must
    // finish silently.
    EXPECT_EQ(got.names, *c.completion ? std::vector<std::string>{c.completion} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace effects
