#include "game/effects/fall_effect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/random.h"

namespace effects {
namespace {

constexpr float kStep = 0.02f;

// Always the same sideways push, so a fall goes straight down.
class NoPush : public engine::Random {
 public:
  int range(int, int) override { return 0; }
  float range(float min, float) override { return min; }
};

struct FallTest : ::testing::Test {
  FallTest() { engine.setRandom(std::make_unique<NoPush>()); }
  engine::Scene& scene() { return engine.scenes().active(); }
  engine::GameObject& falling(engine::Vec2 at) {
    engine::GameObject& bubble = scene().createObject("ball");
    bubble.transform().setPosition(at);
    bubble.addBehaviour<FallEffect>();
    return bubble;
  }
  // The fastest upward speed `bubble` reaches within `seconds`.
  float bestRebound(engine::GameObject& bubble, float seconds) {
    float best = 0;
    for (float t = 0; t < seconds; t += kStep) {
      engine.frame(kStep);
      if (auto* body = bubble.getBehaviour<engine::Rigidbody>()) best = std::max(best, body->velocity().y);
    }
    return best;
  }
  engine::Engine engine{engine::Engine::Options{}};
};

// A falling bubble that lands on a rim springs back up rather than stopping dead on it.
TEST_F(FallTest, BouncesOffWhatItLandsOn) {
  scene().createObject("rim").addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{-200, -300}, {200, -300}});
  engine::GameObject& bubble = falling({0, 0});
  EXPECT_GT(bestRebound(bubble, 1.5f), 100.0f);
}

// Two bubbles dropping one onto the other knock apart: the lower one, stopped on the rim, is
// hit from above and the upper one rebounds off it.
TEST_F(FallTest, BouncesOffAnotherFallingBubble) {
  scene().createObject("rim").addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{-200, -300}, {200, -300}});
  falling({0, -230});
  engine::GameObject& upper = falling({0, 200});
  EXPECT_GT(bestRebound(upper, 1.5f), 100.0f);
}

}  // namespace
}  // namespace effects
