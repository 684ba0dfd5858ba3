/*
 * Plays clips and animator states through headless frames and checks the sampled transforms and
 * sprites together with the events fired on the way. A small behaviour on the animated object logs
 * each message it receives with its name and time, so a test can count how often playback called
 * it. The animator tests build their state machines in code, set parameters, and let a later frame
 * turn them into a change of state.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

// Stands in for the scripts that a clip's events call. It subscribes in awake, so it has to be on
// the object before playback reaches an event, and names it does not list stay unanswered.
struct Calls : Behaviour {
  std::vector<std::pair<std::string, float>> seen;
  void awake() override {
    // The handlers capture the pointer by value. It points to a string literal, so it stays valid
    // for as long as they may be called.
    for (const char* name : {"Test", "closeAnimation", "tick"})
      on(name, [this, name](const MessageArg&) { seen.emplace_back(name, engine().time().time()); });
  }
  int count(const std::string& name) const {
    return int(std::count_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == name; }));
  }
};

TEST(Animation, EventsCallNamedMethodsAsPlaybackPassesThem) {
  testing::HeadlessScreen screen;
  GameObject& panel = screen.scene().createObject("Panel_Guide");
  auto& calls = panel.addBehaviour<Calls>();
  auto& anim = panel.addBehaviour<Animation>();
  // Switched off before the first frame, so that playback starts at the explicit play call and the
  // times below count from there.
  anim.playAutomatically = false;
  anim.addClip(AnimationClip("GameSceneTarger1")
                   .position("", {{0, {0, 0, 0}}, {1, {100, 0, 0}}})
                   .event(0.25f, "Test")
                   .event(1, "closeAnimation"));
  ASSERT_TRUE(anim.play("GameSceneTarger1"));
  // Two frames make 0.2 s, just short of the event at 0.25.
  for (int i = 0; i < 2; ++i) screen.frame(0.1f);
  EXPECT_TRUE(calls.seen.empty());
  screen.frame(0.1f);  // 0.3 s in
  ASSERT_EQ(calls.count("Test"), 1);
  EXPECT_NEAR(panel.transform().localPosition().x, 30, 0.01f) << "sampled between the keys";
  // Ten more frames would lead to 1.3 s, past the clip's end at 1. The event on the very last
  // moment must still fire, and the position holds at the last key.
  for (int i = 0; i < 10; ++i) screen.frame(0.1f);
  EXPECT_EQ(calls.count("Test"), 1);
  EXPECT_EQ(calls.count("closeAnimation"), 1);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 100);

  LogCapture log;
  EXPECT_FALSE(anim.play("GameSceneTarger"));
  EXPECT_TRUE(log.contains("no animation clip 'GameSceneTarger' on 'Panel_Guide'"));
}

TEST(Animation, LoopsFireEveryPassEvenInALongFrame) {
  testing::HeadlessScreen screen;
  GameObject& o = screen.scene().createObject("blinker");
  auto& calls = o.addBehaviour<Calls>();
  auto& sprite = o.addBehaviour<SpriteRenderer>();
  auto& anim = o.addBehaviour<Animation>();
  const auto frames = Sprite::loadSequence("blink");
  // At 10 pictures a second the picture index is the time in the pass x 10, rounded down: from 0.1
  // up to 0.2 shows frames[1].
  anim.addClip(AnimationClip("blink", WrapMode::Loop).sprites("", frames, 10).event(0, "tick"));
  screen.frame(0.01f);  // starts on its own: the first frame shows and 'tick' fires at 0
  EXPECT_EQ(sprite.sprite(), frames[0]);
  EXPECT_EQ(calls.count("tick"), 1);
  screen.frame(0.12f);
  EXPECT_EQ(sprite.sprite(), frames[1]);
  screen.frame(0.1f);  // 0.23 s: inside the pass, only one tick so far
  EXPECT_EQ(sprite.sprite(), frames[2]);
  // Long frames are clamped to 0.1 s by the engine; the clip's own step can still pass a loop.
  anim.speed = 7;
  screen.frame(0.1f);  // 0.93 s: passes began at 0.3, 0.6 and 0.9
  // One tick from the start plus one for each of the three passes begun within this single step.
  EXPECT_EQ(calls.count("tick"), 4);
}

TEST(Animation, EventsNobodyAnswersAreReportedNotDropped) {
  testing::HeadlessScreen screen;
  GameObject& o = screen.scene().createObject("banner");
  auto& anim = o.addBehaviour<Animation>();
  anim.addClip(AnimationClip("show").event(0.05f, "youWinClose"));
  LogCapture log;
  // No behaviour here subscribes to the name, so the event ends as an error. The frames after it
  // show that it is reported once.
  for (int i = 0; i < 5; ++i) screen.frame(0.05f);
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

// Builds one looping state per tag, whose clip stretches x from 1 to 1 + tag in half a second, so
// the scale shows which state runs and how far it is. The empty source name lets a transition be
// taken from whichever state is current.
std::shared_ptr<AnimatorController> monsterMoods() {
  auto c = std::make_shared<AnimatorController>();
  c->parameter("anim_tag", 0);
  for (int tag : {0, 1, 4, 6}) {
    const std::string name = "mood" + std::to_string(tag);
    c->state(name, std::make_shared<AnimationClip>(
                       AnimationClip(name, WrapMode::Loop)
                           .scale("", {{0, {1, 1, 1}}, {0.5f, {1.0f + static_cast<float>(tag), 1, 1}}})));
    c->transition({"", name, {{"anim_tag", AnimatorCondition::Mode::Equals, tag}}});
  }
  return c;
}

TEST(Animator, IntegerParameterPicksTheState) {
  testing::HeadlessScreen screen;
  GameObject& monster = screen.scene().createObject("monster");
  auto& animator = monster.addBehaviour<Animator>(monsterMoods());
  // No frame has run yet: the animator is in its first state as soon as it is added.
  EXPECT_EQ(animator.currentState(), "mood0");
  animator.setInteger("anim_tag", 4);
  EXPECT_EQ(animator.getInteger("anim_tag"), 4);
  screen.frame(0.25f);
  EXPECT_EQ(animator.currentState(), "mood4");
  // The frame is clamped to 0.1 s: a fifth of the way to 5.
  EXPECT_NEAR(monster.transform().localScale().x, 1.8f, 0.01f);
  animator.setInteger("anim_tag", 6);
  screen.frame(0.1f);
  EXPECT_EQ(animator.currentState(), "mood6");
  animator.setInteger("anim_tag", 2);  // no state for 2: stays
  screen.frame(0.1f);
  EXPECT_EQ(animator.currentState(), "mood6");

  LogCapture log;
  // The parameter name does not exist. Setting it twice gives one error, so a call repeated every
  // frame would not flood the log.
  animator.setInteger("anim_tga", 1);
  animator.setInteger("anim_tga", 1);
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

TEST(Animator, ExitTimeWaitsForTheClip) {
  testing::HeadlessScreen screen;
  auto c = std::make_shared<AnimatorController>();
  c->parameter("anim_tag");
  c->state("flourish", std::make_shared<AnimationClip>(AnimationClip("f").rotation("", {{0, 0}, {0.3f, 90}})));
  c->state("idle", nullptr);
  // Has no conditions, only an exit time of 1, so the state is left once its whole clip has
  // played. After 0.2 s of the 0.3 s clip it must still be there; after 0.4 s it is gone.
  c->transition({"flourish", "idle", {}, true, 1});
  GameObject& o = screen.scene().createObject("monster");
  auto& animator = o.addBehaviour<Animator>(c);
  screen.frame(0.1f);
  screen.frame(0.1f);
  EXPECT_EQ(animator.currentState(), "flourish");
  screen.frame(0.1f);
  screen.frame(0.1f);
  EXPECT_EQ(animator.currentState(), "idle");
  // The idle state has no clip to set an angle, so the last key must have been applied before the
  // change.
  EXPECT_FLOAT_EQ(o.transform().localRotation(), 90);
}

}  // namespace
}  // namespace engine
