/*
 * Checks how objects, behaviours, handles, templates and messages behave over the life of an
 * Engine. Awake runs as soon as a behaviour is added, while start and the updates need a call to
 * frame, and destroyed objects stay until that frame ends. Recorder writes hook names to a journal
 * that the test owns, so the journal is declared before the engine. LogCapture collects what the
 * engine logs, for the tests that expect a warning or an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records its hooks into a shared journal.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onDestroy() override { note("destroy"); }

 private:
  // An entry reads like "child:start". The object's name is needed even in onDestroy, so the
  // object must still be intact at that point.
  void note(const char* what) { journal_.push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>& journal_;
};

class Plain : public Behaviour {};

TEST(ObjectModel, DestructionIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  std::vector<std::string> journal;  // outlives the engine: onDestroy writes to it at shutdown
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& parent = scene.createObject("parent");
  GameObject& child = scene.createObject("child", &parent.transform());
  GameObject& grandchild = scene.createObject("grandchild", &child.transform());
  GameObject& bystander = scene.createObject("bystander");
  // The recorder sits on the child while only the parent is destroyed, so its "destroy" entry
  // shows that destruction reaches down the tree.
  child.addBehaviour<Recorder>(journal);
  Ref<GameObject> parentRef = parent.ref();
  Ref<GameObject> grandchildRef = grandchild.ref();
  Ref<Recorder> behaviourRef = child.getBehaviour<Recorder>();
  Ref<GameObject> bystanderRef = bystander.ref();

  // Destroyed from inside an update: still there for the rest of the frame.
  struct Destroyer : Behaviour {
    Ref<GameObject> victim;
    bool sawItAfter = false;
    void update() override {
      Destroy(victim.get());
      // A handle to an object marked as destroyed still counts as filled until the frame ends, so
      // both halves of this test hold here.
      sawItAfter = victim && victim->isDestroyed();
    }
  };
  // The bystander was made last, so it updates after the child. The child has therefore had its
  // update before its parent is destroyed.
  auto& destroyer = bystander.addBehaviour<Destroyer>();
  destroyer.victim = parentRef;
  engine.frame(kFrame);

  EXPECT_TRUE(destroyer.sawItAfter);
  // The handles to the parent, the grandchild and the child's behaviour all turn empty, although
  // Destroy was called for the parent alone.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(grandchildRef);
  EXPECT_FALSE(behaviourRef);
  EXPECT_EQ(behaviourRef.get(), nullptr);
  EXPECT_TRUE(bystanderRef);
  EXPECT_EQ(scene.objectCount(), 1u);
  // The child behaviour updated in the frame it was destroyed, then heard onDestroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"child:awake", "child:start", "child:update", "child:destroy"}));
}

TEST(ObjectModel, DelayedDestroyWaitsForItsTime) {
  Engine engine;
  GameObject& o = engine.scenes().active().createObject("later");
  Ref<GameObject> ref = o.ref();
  Destroy(o, 0.5f);
  // With a delay the object is not even marked until the time is up.
  EXPECT_FALSE(o.isDestroyed());
  // 29 frames of 1/60 s stop one frame short of the half second. The 30th must reach it although
  // 1/60 is not exact in a float.
  for (int i = 0; i < 29; ++i) engine.frame(kFrame);  // 0.483 s
  EXPECT_TRUE(ref);
  engine.frame(kFrame);  // 0.5 s
  EXPECT_FALSE(ref);
}

TEST(ObjectModel, HandlesToReusedSlotsStayEmpty) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& doomed = scene.createObject("old");
  const std::uint32_t slot = doomed.instanceId();
  Ref<GameObject> old = doomed.ref();
  Destroy(doomed);
  // The slot only becomes free when the frame ends, so the new object has to be made after it.
  engine.frame(kFrame);
  GameObject& fresh = scene.createObject("fresh");
  ASSERT_EQ(fresh.instanceId(), slot);  // the freed slot is reused; the generation tells apart
  EXPECT_FALSE(old);
  // Both handles carry the same slot number, so comparing that alone would wrongly make them
  // equal.
  EXPECT_FALSE(old == fresh.ref());
  EXPECT_EQ(fresh.ref().get(), &fresh);
}

TEST(ObjectModel, AwakeAtAddStartBeforeTheFirstUpdateInCreationOrder) {
  std::vector<std::string> journal;  // outlives the engine: onDestroy writes to it at shutdown
  Engine engine;
  Scene& scene = engine.scenes().active();
  scene.createObject("a").addBehaviour<Recorder>(journal);
  scene.createObject("b").addBehaviour<Recorder>(journal);
  // No frame has run yet, so these entries come from addBehaviour itself.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake"}));
  journal.clear();
  // One frame of 0.02 s holds exactly one fixed step. Each hook runs for all objects before the
  // next hook begins, which is why the entries alternate between a and b.
  engine.frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:fixed", "b:fixed", "a:update", "b:update"}));
}

TEST(ObjectModel, InactiveObjectsAndDisabledBehavioursGetNoHooks) {
  std::vector<std::string> journal;  // outlives the engine: onDestroy writes to it at shutdown
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& parent = scene.createObject("parent");
  GameObject& child = scene.createObject("child", &parent.transform());
  child.addBehaviour<Recorder>(journal);
  GameObject& off = scene.createObject("off");
  // The behaviour is added first and disabled after, so its awake has already run. Clearing the
  // journal below drops that entry and the child's.
  off.addBehaviour<Recorder>(journal).setEnabled(false);
  parent.setActive(false);
  journal.clear();
  // Together the two frames come to 0.015 s, which is less than a fixed step of 0.02 s.
  engine.frame(0.01f);  // short frames: no fixed step in the way
  EXPECT_TRUE(journal.empty());
  // Switching the parent off leaves the child's own switch on and only changes the state it gets
  // through the hierarchy.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's start was held back while the parent was off and now runs before its first update.
  // The disabled behaviour still gets nothing.
  parent.setActive(true);
  engine.frame(0.005f);
  EXPECT_EQ(journal, (std::vector<std::string>{"child:start", "child:update"}));
}

TEST(ObjectModel, FindsByNameTagChildAndPath) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& canvas = scene.createObject("Canvas");
  GameObject& panel = scene.createObject("Panellose", &canvas.transform());
  GameObject& button = scene.createObject("Button", &panel.transform());
  button.setTag("ui");
  GameObject& hidden = scene.createObject("Hidden");
  // It shares its tag with the button, so the tag search below has to leave it out for being
  // inactive.
  hidden.setTag("ui");
  hidden.setActive(false);

  EXPECT_EQ(scene.find("Panellose"), &panel);
  EXPECT_EQ(scene.find("Canvas/Panellose/Button"), &button);
  EXPECT_EQ(scene.find("Panellose/Button"), nullptr);  // a path starts at a root
  EXPECT_EQ(canvas.findChild("Panellose"), &panel);
  EXPECT_EQ(canvas.findChild("Button"), nullptr);  // direct children only
  EXPECT_EQ(canvas.findPath("Panellose/Button"), &button);
  EXPECT_EQ(scene.find("Hidden"), nullptr);  // inactive objects are not found
  EXPECT_EQ(scene.findAllWithTag("ui"), std::vector<GameObject*>{&button});
  EXPECT_EQ(scene.findWithTag("none"), nullptr);
  // The list of roots does include inactive objects, unlike the searches.
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&canvas, &hidden}));
}

TEST(ObjectModel, BehavioursByTypeOnObjectsAndInChildren) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& root = scene.createObject("root");
  GameObject& child = scene.createObject("child", &root.transform());
  auto& first = child.addBehaviour<Plain>();
  auto& second = child.addBehaviour<Plain>();
  // getBehaviour looks at the object itself and not at its children.
  EXPECT_EQ(root.getBehaviour<Plain>(), nullptr);
  EXPECT_EQ(root.getBehaviourInChildren<Plain>(), &first);
  EXPECT_EQ(child.getBehaviours<Plain>(), (std::vector<Plain*>{&first, &second}));
  // The search through the parents begins at the object itself, so the child finds its own
  // behaviour.
  EXPECT_EQ(child.getBehaviourInParent<Plain>(), &first);
  // Asking for the base type also matches derived behaviours, here both Plain ones.
  EXPECT_EQ(scene.behavioursOfType<Behaviour>().size(), 2u);
  // Searches skip behaviours on inactive objects unless true is passed.
  child.setActive(false);
  EXPECT_EQ(root.getBehaviourInChildren<Plain>(), nullptr);
  EXPECT_EQ(root.getBehaviourInChildren<Plain>(true), &first);
  EXPECT_TRUE(scene.behavioursOfType<Plain>().empty());
  EXPECT_EQ(scene.behavioursOfType<Plain>(true).size(), 2u);
}

TEST(ObjectModel, TemplatesBuildFreshTreesAndUnknownNamesWarnOnce) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  // The builder makes the whole tree in the scene it is handed and returns the root, which
  // instantiate then places.
  engine.templates().add("bubble", [](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("bubble");
    s.createObject("glow", &o.transform());
    return o;
  });
  GameObject& board = scene.createObject("board");
  // An offset parent tells world from local values. The position given to instantiate is a world
  // one, so (10, 20) under a board at (100, 0) becomes (-90, 20) locally.
  board.transform().setPosition({100, 0});
  GameObject* a = engine.templates().instantiate("bubble", {10, 20}, &board.transform());
  GameObject* b = engine.templates().instantiate("bubble", {30, 40});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform().parent(), &board.transform());
  EXPECT_EQ(a->transform().position(), (Vec3{10, 20}));
  EXPECT_EQ(a->transform().localPosition(), (Vec3{-90, 20}));
  EXPECT_NE(a->findChild("glow"), nullptr);

  LogCapture log;
  EXPECT_EQ(engine.templates().instantiate("nothing"), nullptr);
  // The second call returns null again but must not log again.
  EXPECT_EQ(engine.templates().instantiate("nothing"), nullptr);
  EXPECT_EQ(log.lines(LogLevel::warning), std::vector<std::string>{"no template named 'nothing'"});
}

class Answerer : public Behaviour {
 public:
  std::vector<int> got;
  void awake() override {
    // any_cast needs the exact type that was sent. The 7 below is an int; another type, even a
    // long, would make it throw.
    on("complete", [this](const MessageArg& arg) { got.push_back(std::any_cast<int>(arg)); });
  }
};

TEST(ObjectModel, MessagesReachAnsweringBehavioursAndUnansweredOnesLogOnce) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& o = scene.createObject("Controller");
  auto& answerer = o.addBehaviour<Answerer>();
  LogCapture log;
  EXPECT_TRUE(o.sendMessage("complete", 7));
  EXPECT_EQ(answerer.got, std::vector<int>{7});

  // False tells the sender that no behaviour answered. The repeat is silent in the log but still
  // returns false.
  EXPECT_FALSE(o.sendMessage("showNext0"));
  EXPECT_FALSE(o.sendMessage("showNext0"));
  // A message is reported once for each pair of message and object name. The four unanswered sends
  // therefore leave two lines, one for "Controller" and one for "bubble".
  GameObject& other = scene.createObject("Controller");  // same kind of object: already reported
  EXPECT_FALSE(other.sendMessage("showNext0"));
  GameObject& bubble = scene.createObject("bubble");
  EXPECT_FALSE(bubble.sendMessage("showNext0"));
  EXPECT_EQ(log.lines(LogLevel::error),
            (std::vector<std::string>{"message 'showNext0' sent to 'Controller' has no receiver",
                                      "message 'showNext0' sent to 'bubble' has no receiver"}));
}

TEST(ObjectModel, AThrowingHandlerOrHookIsLoggedAndTheFrameGoesOn) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  struct Thrower : Behaviour {
    void update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Behaviour {
    int updates = 0;
    void update() override { ++updates; }
  };
  GameObject& o = scene.createObject("o");
  // The thrower is added first, so its update fails before the counter's turn on the same object.
  // The counter must still be updated.
  o.addBehaviour<Thrower>();
  auto& counter = o.addBehaviour<Counter>();
  LogCapture log;
  engine.frame(kFrame);
  EXPECT_EQ(counter.updates, 1);
  // The log line names the hook, the object and the text of the exception.
  EXPECT_EQ(log.lines(LogLevel::error), std::vector<std::string>{"update on 'o' failed: boom"});
}

}  // namespace
}  // namespace engine
