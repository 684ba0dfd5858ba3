/*
 * Registers two scenes by name and checks how the scene manager switches between them. A load is
 * only a request until the end of the next frame, when the old scene's objects go and the new
 * scene's builder has filled its own. Objects made persistent are moved out of the way of this,
 * and background loads can be held back and watched through a LoadProgress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Goodbye : Behaviour {
  std::vector<std::string>* journal = nullptr;
  // Leaves the object's name in the fixture's list when its scene is unloaded.
  void onDestroy() override { journal->push_back(gameObject().name()); }
};

class SceneManagerTest : public testing::Test {
 protected:
  SceneManagerTest() {
    engine.scenes().registerScene(
        "MainStartScene", [this](Scene& s) { s.createObject("title").addBehaviour<Goodbye>().journal = &gone; });
    engine.scenes().registerScene("MainPlayScene", [](Scene& s) { s.createObject("Controller"); });
  }
  Engine engine;
  std::vector<std::string> gone;
};

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrame) {
  engine.scenes().loadScene("MainStartScene");
  // The engine starts with a scene named "Untitled", which stays active until the frame runs.
  EXPECT_EQ(engine.scenes().active().name(), "Untitled");
  engine.frame(kFrame);
  EXPECT_EQ(engine.scenes().active().name(), "MainStartScene");
  Ref<GameObject> title = engine.scenes().active().find("title")->ref();

  engine.scenes().loadScene("MainPlayScene");
  engine.frame(kFrame);
  EXPECT_EQ(engine.scenes().active().name(), "MainPlayScene");
  // The empty handle and the entry in gone show that the old object was really destroyed, with its
  // hook called.
  EXPECT_FALSE(title);
  EXPECT_EQ(gone, std::vector<std::string>{"title"});
  EXPECT_NE(engine.scenes().find("Controller"), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
  engine.scenes().loadScene("MainStartScene");
  engine.frame(kFrame);
  GameObject& manager = engine.scenes().active().createObject("AudioManager");
  GameObject& part = engine.scenes().active().createObject("part", &manager.transform());
  // Only the parent is passed, but its child must move to the persistent scene with it.
  engine.scenes().dontDestroyOnLoad(manager);
  engine.scenes().loadScene("MainPlayScene");
  engine.frame(kFrame);
  EXPECT_EQ(&manager.scene(), &engine.scenes().persistent());
  EXPECT_EQ(&part.scene(), &engine.scenes().persistent());
  // The address is compared, so the very same object has to survive and not a copy of it.
  EXPECT_EQ(engine.scenes().find("AudioManager"), &manager);
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressAndWaitsWhenHeld) {
  LoadProgress progress = engine.scenes().loadSceneAsync("MainPlayScene");
  // Held before the first frame, the load stops at 0.9 and the old scene stays active. Once
  // released, it needs one more frame to finish.
  progress.setAllowSceneActivation(false);
  engine.frame(kFrame);
  EXPECT_FALSE(progress.isDone());
  EXPECT_FLOAT_EQ(progress.progress(), 0.9f);
  EXPECT_EQ(engine.scenes().active().name(), "Untitled");
  progress.setAllowSceneActivation(true);
  engine.frame(kFrame);
  EXPECT_TRUE(progress.isDone());
  EXPECT_EQ(engine.scenes().active().name(), "MainPlayScene");
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingChanges) {
  LogCapture log;
  engine.scenes().loadScene("Nowhere");
  // The plain and the background load each log an error, which makes two. The background one also
  // reports it through failed().
  LoadProgress p = engine.scenes().loadSceneAsync("Nowhere");
  engine.frame(kFrame);
  EXPECT_TRUE(p.failed());
  EXPECT_EQ(engine.scenes().active().name(), "Untitled");
  EXPECT_EQ(log.count(LogLevel::error), 2u);
}

}  // namespace
}  // namespace engine
