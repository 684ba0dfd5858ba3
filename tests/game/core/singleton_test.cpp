/*
 * Checks how a singleton is found, created and retired: Instance() uses one that is already in the
 * scene, otherwise creates one that outlives scene loads, and answers null once that object has
 * been destroyed. Each test builds its own engine, because the destroyed state lasts until a new
 * engine starts.
 */
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace core {
namespace {

// An empty type of its own, used only here, keeps these tests from sharing an instance with a real
// manager.
class ProbeManager : public Singleton<ProbeManager> {};

// Both messages are matched word for word against the log, so their odd spelling and spacing must
// stay.
const char* kTwoError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
    "might fix it.";
const char* kQuitWarning =
    "[Singleton] Instance 'ProbeManager' already destroyed on application quit. Won't create again - returning null.";

TEST(Singleton, NoneInTheSceneCreatesOneThatSurvivesSceneLoads) {
  engine::Engine engine;
  engine.scenes().registerScene("Next", [](engine::Scene&) {});
  ProbeManager* made = ProbeManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) ProbeManager");
  EXPECT_EQ(ProbeManager::Instance(), made);
  // Loading another scene would normally take the old scene's objects with it. The frame that
  // follows lets the load finish before the active scene is checked.
  engine.scenes().loadScene("Next");
  engine.frame(0.02f);
  EXPECT_EQ(engine.scenes().active().name(), "Next");
  EXPECT_EQ(ProbeManager::Instance(), made);
  EXPECT_FALSE(made->gameObject().isDestroyed());
}

TEST(Singleton, OnePlacedInTheSceneIsUsedAsFound) {
  engine::Engine engine;
  auto& placed = engine.scenes().active().createObject("AudioRoot").addBehaviour<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), &placed);
  EXPECT_EQ(engine.scenes().find("(singleton) ProbeManager"), nullptr);
  EXPECT_EQ(&placed.gameObject().scene(), &engine.scenes().active());  // not moved
}

TEST(Singleton, TwoInTheSceneLogTheErrorAndGiveTheFirst) {
  engine::Engine engine;
  auto& first = engine.scenes().active().createObject("a").addBehaviour<ProbeManager>();
  engine.scenes().active().createObject("b").addBehaviour<ProbeManager>();
  engine::LogCapture log;
  // Having two is reported but is not fatal: the one created first is still returned.
  EXPECT_EQ(ProbeManager::Instance(), &first);
  EXPECT_TRUE(log.contains(kTwoError));
}

TEST(Singleton, AfterItsDestructionItAnswersNullForTheRestOfTheRun) {
  {
    // The inner block ends this engine's life before the next one is built below, which is what
    // makes the second part a separate run.
    engine::Engine engine;
    ProbeManager* made = ProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    engine::Destroy(made->gameObject());
    // The frame completes the destruction, after which the made pointer must not be followed.
    engine.frame(0.02f);
    engine::LogCapture log;
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_TRUE(log.contains(kQuitWarning));
    // Asking again must not create a replacement either.
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
  }
  // A new engine is a new program run.
  engine::Engine engine;
  EXPECT_NE(ProbeManager::Instance(), nullptr);
}

TEST(Singleton, TwoThreadsAskingAtOnceSeeOneInstance) {
  engine::Engine engine;
  ProbeManager* seen[2] = {};
  // Each thread writes its own array element, so the test adds no data race of its own, and the
  // join comes before either result is read.
  std::thread other([&] { seen[1] = ProbeManager::Instance(); });
  seen[0] = ProbeManager::Instance();
  other.join();
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  // Equal pointers alone would not reveal a spare object left behind by the slower thread, so the
  // instances in the scenes are counted too.
  EXPECT_EQ(engine.scenes().behavioursOfType<ProbeManager>().size(), 1u);
}

}  // namespace
}  // namespace core
