/*
 * Checks particle effects by their counts, bounds and lifetimes on a headless screen, without
 * comparing pixels. The tests start from the same one-shot burst settings and change the few
 * values they need. Time moves either through whole screen frames or through simulate calls on a
 * single system, and the later tests cover how an effect ends and takes its object with it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

ParticleSettings burst(int count, float life) {
  ParticleSettings s;
  s.burstCount = count;
  s.duration = 0;
  // Equal limits take the chance out of the lifetime, which lets the tests say after how many
  // frames a burst is gone.
  s.lifetimeMin = s.lifetimeMax = life;
  return s;
}

TEST(Particles, BurstLivesItsLifetimeThenIsGone) {
  testing::HeadlessScreen screen;
  GameObject& o = screen.scene().createObject("pop");
  auto& fx = o.addBehaviour<ParticleSystem>(burst(30, 0.5f));
  screen.frame(0.1f);
  EXPECT_EQ(fx.particleCount(), 30);
  EXPECT_TRUE(fx.bounds().has_value());
  // Four frames make 0.4 s, short of the 0.5 s lifetime. The two after them make 0.6 s, clearly
  // past it whatever the rounding.
  for (int i = 0; i < 3; ++i) screen.frame(0.1f);
  EXPECT_EQ(fx.particleCount(), 30);
  screen.frame(0.1f);
  screen.frame(0.1f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isAlive());
  EXPECT_FALSE(fx.bounds().has_value());
  EXPECT_FALSE(o.isDestroyed()) << "a plain burst stays unless asked to go";
}

TEST(Particles, GravitySpeedAndSpreadShapeTheFlight) {
  testing::HeadlessScreen screen;
  ParticleSettings s = burst(10, 10);
  s.speedMin = s.speedMax = 0;
  s.gravity = {0, -100};
  // Without size the bounds shrink to the particle positions, so the lowest and highest y can both
  // be held to -50.
  s.startSize = s.endSize = 0;
  GameObject& o = screen.scene().createObject("drop");
  auto& fx = o.addBehaviour<ParticleSystem>(s);
  // A frame of no length starts the burst without moving it; the simulate calls then supply the
  // whole second.
  screen.frame(0);
  for (int i = 0; i < 100; ++i) fx.simulate(0.01f);
  // Fallen about g t^2 / 2 = 50 in one second.
  EXPECT_NEAR(fx.bounds()->min.y, -50, 1);
  EXPECT_NEAR(fx.bounds()->max.y, -50, 1);

  s.gravity = {};
  s.speedMin = s.speedMax = 100;
  s.direction = 0;
  s.spread = 0;
  GameObject& jet = screen.scene().createObject("jet");
  auto& fx2 = jet.addBehaviour<ParticleSystem>(s);
  screen.frame(0);
  // Direction 0 points along positive x, so 100 units/s for 0.5 s ends at x = 50 with y unchanged.
  fx2.simulate(0.5f);
  EXPECT_NEAR(fx2.bounds()->min.x, 50, 0.01f);
  EXPECT_NEAR(fx2.bounds()->max.y, 0, 0.01f);
}

TEST(Particles, EffectMovedAfterItIsBuiltBurstsWhereItWasMoved) {
  testing::HeadlessScreen screen;
  ParticleSettings s = burst(10, 1);
  s.speedMin = s.speedMax = 0;
  s.startSize = s.endSize = 0;
  GameObject& root = screen.scene().createObject("effect");
  GameObject& o = screen.scene().createObject("boom", &root.transform());
  auto& fx = o.addBehaviour<ParticleSystem>(s);
  finishEffect(root);  // must not take the effect down before its burst
  // Moved before the first frame: the burst has to take its place from the parent's position at
  // that frame, not from where the object was built.
  root.transform().setPosition({200, -300, 0});
  screen.frame(0);
  ASSERT_FALSE(root.isDestroyed());
  ASSERT_TRUE(fx.bounds().has_value());
  EXPECT_NEAR(fx.bounds()->min.x, 200, 0.01f);
  EXPECT_NEAR(fx.bounds()->max.y, -300, 0.01f);
}

TEST(Particles, LoopingEffectStopsAndDestroysItselfWhenAsked) {
  testing::HeadlessScreen screen;
  ParticleSettings s = burst(5, 0.3f);
  s.looping = true;
  s.duration = 0.2f;
  GameObject& o = screen.scene().createObject("trail");
  auto& fx = o.addBehaviour<ParticleSystem>(s);
  for (int i = 0; i < 20; ++i) screen.frame(0.05f);
  EXPECT_TRUE(fx.isEmitting());
  // Each pass lasts 0.2 s but its particles live 0.3 s, so bursts overlap and more than one
  // burst's 5 are alive.
  EXPECT_GT(fx.particleCount(), 5);
  // The handle turns false once the object is gone, which a plain reference could not tell.
  Ref<GameObject> handle = o.ref();
  fx.stopLoopingAndDestroy();
  for (int i = 0; i < 20 && handle; ++i) screen.frame(0.05f);
  EXPECT_FALSE(handle) << "gone once its last particle died";
}

TEST(Particles, FinishEffectEndsEveryEmitterOfATemplate) {
  testing::HeadlessScreen screen;
  ParticleSettings s = burst(3, 0.2f);
  s.looping = true;
  s.duration = 0.1f;
  GameObject& root = screen.scene().createObject("effect1");
  GameObject& sparks = screen.scene().createObject("sparks", &root.transform());
  sparks.addBehaviour<ParticleSystem>(s);
  GameObject& smoke = screen.scene().createObject("smoke", &root.transform());
  s.lifetimeMin = s.lifetimeMax = 0.6f;
  smoke.addBehaviour<ParticleSystem>(s);
  for (int i = 0; i < 10; ++i) screen.frame(0.05f);
  Ref<GameObject> handle = root.ref();
  finishEffect(root);
  // Six frames are 0.3 s: longer than a spark's 0.2 s, shorter than the smoke's 0.6 s, so the root
  // has to wait for its slowest emitter.
  for (int i = 0; i < 6; ++i) screen.frame(0.05f);
  EXPECT_TRUE(handle) << "the smoke still shows";
  for (int i = 0; i < 20; ++i) screen.frame(0.05f);
  EXPECT_FALSE(handle);
}

TEST(Particles, EffectsLeaveTheGamesRandomSequenceAlone) {
  testing::HeadlessScreen a, b;
  a.engine.random().seed(5);
  b.engine.random().seed(5);
  // With equal seeds the next draws can differ only if adding the effect took numbers from the
  // engine's own generator.
  a.scene().createObject("fx").addBehaviour<ParticleSystem>(burst(200, 1));
  EXPECT_EQ(a.engine.random().range(0, 1000000), b.engine.random().range(0, 1000000));
}

}  // namespace
}  // namespace engine
