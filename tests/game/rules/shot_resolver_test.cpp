/*
 * Checks how a parked shot is resolved: which bubbles burst, which fall, and what that does to the
 * score, combo, goal count, sounds and effects. Tests lay out a board and call shoot(), or call
 * RemoveBubbles directly when they need an exact list. Grid, score and counters are settled when
 * the call returns, while pops, falls and delayed effects only happen as frames() advances the
 * engine. Commondata, G and the fixture's level and state carry the inputs and results, so a game
 * type or clean-ball flag has to be set before the shot.
 */
#include "game/rules/shot_resolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "game/attempt/level_state.h"
#include "game/audio/audio_manager.h"
#include "game/board/misc.h"
#include "game/effects/fall_effect.h"
#include "game/effects/monster_anim_mashine_controller.h"
#include "game/progress/game_data_manager.h"
#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

using board::BubbleType;
using core::Commondata;
using core::G;

constexpr float kFrame = 1.0f / 60;

// A controller-sized world: the board on "Controller", bubbles at their cell centres, the real
// clips, and effect templates that are particle systems, so spawned effects can be told apart.
class ShotResolverTest : public fixtures::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    level._grid = grid;
    level._boundRect = board::LBRect(-396, -600, 792, 1200);
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    auto clip = [&](const char* name) { return audio.sound(name); };
    clips.stickClip = clip("stickClip");
    clips.cool = clip("cool");
    clips.good = clip("good");
    clips.boom0 = clip("boom0");
    clips.boom1 = clip("boom1");
    clips.boom2 = clip("boom2");
    clips.boom3 = clip("boom3");
    clips.savedog = clip("savedog");
    clips.dropMonster = clip("dropMonster");
    clips.targetPoint = clip("targetPoint");
    clips.boom_blast = clip("boom_blast");
    clips.boom_covering = clip("boom_covering");
    clips.boom_vortext = clip("boom_vortext");
    clips.boom_ice = clip("boom_ice");
    clips.boom_jianshao = clip("boom_jianshao");
    // Names count from 1 but the list counts from 0, so effect index n spawns "effect" plus n + 1:
    // index 31 is "effect32".
    for (int i = 1; i <= 32; ++i) {
      const std::string name = "effect" + std::to_string(i);
      state.ParticleExamples.push_back(name);
      engine.templates().add(name, [name, i](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& object = scene.createObject(name);
        engine::ParticleSettings settings;
        settings.looping = i % 2 == 0;  // a mix of looping and one-shot effects
        settings.lifetimeMin = settings.lifetimeMax = 0.3f;
        settings.duration = 0.5f;
        object.addBehaviour<engine::ParticleSystem>(settings);
        return object;
      });
    }
    for (const char* name : {"SavaAnimation", "SavaAnimation_dogbone"})
      engine.templates().add(name, [name](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& object = scene.createObject(name);
        // The templates' own tween callbacks.
        object.addBehaviour<Answerer>();
        return object;
      });
    // The recording manager has to be the current instance before anything is resolved; the
    // assertion below confirms that it is, since otherwise the sound checks would look at an empty
    // list.
    sounds = &engine.scenes().active().createObject("Audio").addBehaviour<HeardSounds>();
    ASSERT_EQ(audio::AudioManager::Instance(), sounds);
    resolver = std::make_unique<ShotResolver>(level, state, clips, *grid);
    // If the clips were null, a check such as boom == clips.boom0 could pass by comparing null
    // with null.
    ASSERT_TRUE(clips.boom0 && clips.boom3 && clips.targetPoint);
  }

  // The audio manager, keeping the names of the sounds asked for.
  struct HeardSounds : audio::AudioManager {
    std::vector<std::string> heard;
    // Does not call the base class, so a request is recorded but nothing is played. A null clip
    // leaves no entry.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override {
      if (clip) heard.push_back(clip->name());
    }
  };

  // Gives the animation templates empty handlers for the two callback names, registered on awake,
  // so calls by those names find a receiver.
  struct Answerer : engine::Behaviour {
    void awake() override {
      on("complete", [] {});
      on("completeAnimation", [] {});
    }
  };

  // A bubble at its cell centre.
  board::Bubble& place(int row, int col, int kind) {
    board::Bubble& bubble = put(row, col, kind);
    bubble.transform().setPosition(board::Misc::IndexToPosition(level._boundRect, {row, col}, 0));
    return bubble;
  }
  void lay(std::initializer_list<const char*> rows) {
    // Row strings start at row 0 and an empty string leaves its row empty, which lets a layout
    // start further down.
    eachCell(rows, 0, [&](int row, int col, int kind) { place(row, col, kind); });
  }
  // The shooter parks at (row, col) and the shot resolves.
  board::Bubble& shoot(int row, int col, int kind) {
    // The shooter is already in the grid when the shot resolves, so it counts as a member of its
    // own group: a matching pair plus the shooter makes three.
    board::Bubble& shooter = place(row, col, kind);
    level._shooter = &shooter;
    resolver->resolvePark({row, col}, shooter.transform().position());
    return shooter;
  }

  // Names of the sounds asked for from here on.
  void markSounds() { sounds->heard.clear(); }
  const std::vector<std::string>& soundsSinceMark() const { return sounds->heard; }
  int heardCount(const char* name) const {
    return static_cast<int>(std::count(sounds->heard.begin(), sounds->heard.end(), name));
  }
  void frames(float seconds) {
    // Steps whole frames until the summed time reaches `seconds`, so it may run up to about one
    // frame over. Time checks in the tests leave a margin for that.
    for (float t = 0; t < seconds; t += kFrame) engine.frame(kFrame);
  }
  std::vector<std::string> effectNames() const {
    std::vector<std::string> names;
    // Entries whose effect has ended stay in the list as empty references until the next pruning
    // pass, so they are skipped here.
    for (const auto& effect : state.onScreenParticles)
      if (effect) names.push_back(effect->name());
    return names;
  }

  // The resolver is built from level, state and clips, so it is declared after them and is
  // destroyed before them.
  attempt::LevelState level;
  attempt::ResolveState state;
  attempt::PlayClips clips;
  std::unique_ptr<ShotResolver> resolver;
  // Owned by the "Audio" object in the scene, not by the fixture.
  HeardSounds* sounds = nullptr;
};

TEST_F(ShotResolverTest, MissKeepsTheShooterShakesAndResetsTheCombo) {
  lay({"1 1 1 1", "- 3 1"});
  Commondata.Combo_number = 3;
  markSounds();
  board::Bubble& shooter = shoot(2, 1, 3);  // touches the one colour-3 bubble at (1, 1)
  // Two bubbles of one colour are not enough to burst, so this is a miss and the run of 3 is lost.
  EXPECT_EQ(Commondata.Combo_number, 0);
  EXPECT_EQ(grid->Get(2, 1), &shooter);
  EXPECT_NE(grid->Get(1, 1), nullptr);
  EXPECT_FALSE(shooter.begin_daojishi);
  EXPECT_EQ(soundsSinceMark(), std::vector<std::string>{"stickClip"});
  // (2, 1) touches (1, 0) and (1, 1) but not (1, 2), so the shake reaches past the directly
  // touching bubbles.
  EXPECT_GT(engine.tweens().count(grid->Get(1, 2)->gameObject()), 0u);  // the neighbours bounce
  EXPECT_EQ(Commondata.current_Fraction, 0);
}

TEST_F(ShotResolverTest, GroupOfThreePopsAsARippleWithBoom0AndScores) {
  lay({"3 3 1"});
  board::Bubble* group[] = {nullptr, grid->Get(0, 0), grid->Get(0, 1)};
  group[0] = &shoot(1, 0, 3);  // row 1 sits half a cell right: touches (0, 0) and (0, 1)
  EXPECT_EQ(Commondata.Combo_number, 1);
  // Each bubble earns 10 * (combo + 1), and the combo has already been raised from 0 to 1 when the
  // score is added: 3 * 20 = 60.
  EXPECT_EQ(Commondata.current_Fraction, 3 * 20);
  EXPECT_NE(grid->Get(0, 2), nullptr);
  // The parked bubble first, then breadth-first in neighbour order, 0.05 s apart.
  const float delays[] = {0, 0.05f, 0.1f};
  // The references turn empty when their bubbles are destroyed; the raw pointers in group would
  // dangle by then.
  engine::Ref<board::Bubble> refs[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(group[i]->begin_daojishi);
    EXPECT_FLOAT_EQ(group[i]->max_time, delays[i]);
    EXPECT_EQ(group[i]->boom, clips.boom0);
    refs[i] = group[i];
  }
  // The cells empty within the call although the bubbles live on until their timers end, so the
  // rest of the board already treats them as free.
  EXPECT_EQ(grid->Get(1, 0), nullptr);
  EXPECT_EQ(grid->Get(0, 0), nullptr);
  EXPECT_EQ(grid->Get(0, 1), nullptr);
  // They stay in view until their timers run out: the first on the next frame.
  markSounds();
  engine.frame(kFrame);
  engine.frame(kFrame);
  // Two frames are about 0.033 s: past the first delay of 0 but short of the second bubble's 0.05
  // s.
  EXPECT_FALSE(refs[0]);
  EXPECT_TRUE(refs[1]);
  frames(0.1f);
  EXPECT_FALSE(refs[2]);
  EXPECT_EQ(heardCount("boom0"), 3);
}

TEST_F(ShotResolverTest, BigGroupsSoundHeavier) {
  struct Case {
    int size;
    const attempt::Clip* clip;
  };
  // The sizes sit on the edges of the sound steps: up to 4 gives boom0, 5 and 6 boom1, 7 and 8
  // boom2, and 9 or more boom3.
  for (const Case& c : {Case{4, &clips.boom0}, Case{5, &clips.boom1}, Case{7, &clips.boom2}, Case{8, &clips.boom2},
                        Case{9, &clips.boom3}}) {
    SCOPED_TRACE(c.size);
    CellList list;
    std::vector<board::Bubble*> bubbles;
    for (int col = 0; col < c.size; ++col) {
      bubbles.push_back(&place(0, col, 4));
      list.push_back({0, col});
    }
    resolver->RemoveBubbles(list, RemoveType::ChainRemoval);
    for (board::Bubble* bubble : bubbles) {
      EXPECT_EQ(bubble->boom, *c.clip);
      // The removal emptied the cells but left the bubbles waiting on their timers. They are
      // destroyed here, and a frame is run, so that none of them reaches the next case, which uses
      // the same cells.
      engine::Destroy(bubble->gameObject());
    }
    engine.frame(kFrame);
  }
}

TEST_F(ShotResolverTest, CoveredColourNeverJoinsItsPlainColour) {
  lay({"21 21 -"});
  // The shooter touches both 21s. If they counted as colour 1, the three would burst and score.
  shoot(1, 0, 1);
  EXPECT_NE(grid->Get(0, 0), nullptr);
  EXPECT_NE(grid->Get(0, 1), nullptr);
  EXPECT_NE(grid->Get(1, 0), nullptr);
  EXPECT_EQ(Commondata.current_Fraction, 0);
}

// Five bursting shots in a row: a fresh pair of 5s for each, the shooter making it three.
class ComboTest : public ShotResolverTest {
 protected:
  // Fires at (1, 2 * shot), which touches both bubbles of the new pair. Each earlier group has
  // left the grid, so no shot joins an older one. Sounds are copied before any frame runs, so the
  // pops' own delayed sounds are not among them.
  std::vector<int> fiveShots(std::vector<std::vector<std::string>>& soundsPerShot) {
    std::vector<int> combos;
    for (int shot = 0; shot < 5; ++shot) {
      place(0, 2 * shot, 5);
      place(0, 2 * shot + 1, 5);
      markSounds();
      shoot(1, 2 * shot, 5);
      combos.push_back(Commondata.Combo_number);
      soundsPerShot.push_back(soundsSinceMark());
    }
    return combos;
  }
};

TEST_F(ComboTest, FifthBurstOnLevel3PaysTheRewardAndATaskCount) {
  Commondata.level_number = 3;
  auto* data = progress::GameDataManager::Instance();
  // Only the difference is checked, so a count already held by the manager does not matter.
  const int tasks = data->getBatterNumber();
  std::vector<std::vector<std::string>> played;
  const float before = Commondata.current_Fraction;
  // The fifth burst sets the counter back to 0 instead of showing 5, and it does so before
  // scoring, which is why that shot pays only 10 a bubble.
  EXPECT_EQ(fiveShots(played), (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(played[2], std::vector<std::string>{"cool"});
  EXPECT_EQ(played[3], std::vector<std::string>{"good"});
  EXPECT_EQ(Commondata.Combo_RewardBull, 1);
  EXPECT_EQ(data->getBatterNumber(), tasks + 1);
  // 3 bubbles a shot at combo 1, 2, 3, 4, then the fifth at the reset counter's 10.
  EXPECT_EQ(Commondata.current_Fraction - before, 3 * (20 + 30 + 40 + 50) + 3 * 10);
}

TEST_F(ComboTest, FifthBurstOnLevel2ResetsWithoutAReward) {
  Commondata.level_number = 2;
  auto* data = progress::GameDataManager::Instance();
  const int tasks = data->getBatterNumber();
  std::vector<std::vector<std::string>> played;
  // The counter runs exactly as on level 3; only the reward and the task count are missing.
  EXPECT_EQ(fiveShots(played), (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(Commondata.Combo_RewardBull, 0);
  EXPECT_EQ(data->getBatterNumber(), tasks);
}

TEST_F(ShotResolverTest, MonsterLaughsAtABrokenRunAndFearsTheFifthBurst) {
  // The states need no clips, because the test only reads the anim_tag parameter that selects
  // between them.
  auto moods = std::make_shared<engine::AnimatorController>();
  moods->parameter("anim_tag", 0);
  for (const char* name : {"idle", "tongue", "wobble", "impatient", "happy", "scared", "dead"})
    moods->state(name, nullptr);
  engine::GameObject& object = engine.scenes().active().createObject("monster");
  engine::Animator& animator = object.addBehaviour<engine::Animator>(moods);
  object.addBehaviour<effects::MonsterAnimMashineController>();
  using M = effects::MonsterAnimMashineController;
  struct Case {
    int type, combo;
    bool burst;
    int mood;
  };
  // Without a burst, a run of 3 is broken by a miss and game types 4 and 5 turn happy, while a run
  // of 2 leaves the mood alone. With a burst at combo 4, the shot is the fifth in a row and type 4
  // turns scared. Types 1 and 3 show no reaction.
  const Case cases[] = {{5, 3, false, M::kHappy}, {4, 3, false, M::kHappy}, {5, 2, false, M::kIdle},
                        {1, 3, false, M::kIdle},  {4, 4, true, M::kScared}, {3, 4, true, M::kIdle}};
  int row = 0;  // each case four rows below the last, clear of it
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " combo " << c.combo);
    // Put back to idle for each case, or a mood left by the previous one would hide a missing or
    // wrong reaction.
    animator.setInteger("anim_tag", M::kIdle);
    Commondata.current_game_type = c.type;
    Commondata.Combo_number = c.combo;
    place(row, 0, 2);
    // The second 2 makes the group three and bursts it; without it the shooter finds one match and
    // misses.
    if (c.burst) place(row, 1, 2);
    shoot(row + 1, 0, 2);
    EXPECT_EQ(animator.getInteger("anim_tag"), c.mood);
    row += 4;
    engine.frame(kFrame);
  }
}

TEST_F(ShotResolverTest, ClusterHangingOnlyFromTheGroupFallsAndScores) {
  // A chain (1, 0) (2, 0) (3, 0) hangs only from the two 6s; (1, 4) hangs from (0, 5).
  lay({"6 6 - - - 1", "4 - - - 1", "2", "4"});
  // Falling bubbles are removed once they leave the view, so this test needs a main camera with a
  // known height.
  engine::Camera& camera = engine.scenes().active().createObject("MainCamera").addBehaviour<engine::Camera>();
  camera.gameObject().setTag("MainCamera");
  camera.setScreenSize(engine::Vec2(720, 1280));
  camera.setOrthographicSize(660);
  engine::Ref<board::Bubble> falling[] = {grid->Get(1, 0), grid->Get(2, 0), grid->Get(3, 0)};
  const float startY = falling[0]->transform().position().y;
  Commondata.Combo_number = 0;
  shoot(1, 1, 6);  // the group (1, 1) (0, 1) (0, 0)
  EXPECT_EQ(grid->Get(0, 0), nullptr);
  for (auto& bubble : falling) {
    ASSERT_TRUE(bubble);
    // Falling bubbles get no pop timer; they leave by moving out of view and carry a FallEffect
    // instead.
    EXPECT_FALSE(bubble->begin_daojishi);
    EXPECT_NE(bubble->gameObject().getBehaviour<effects::FallEffect>(), nullptr);
  }
  EXPECT_EQ(grid->Get(1, 0), nullptr);
  EXPECT_EQ(grid->Get(3, 0), nullptr);
  EXPECT_NE(grid->Get(1, 4), nullptr);  // still hangs from (0, 5)
  // Three burst and three fallen bubbles earn the same 20 each at combo 1, which makes 120.
  EXPECT_EQ(Commondata.current_Fraction, (3 + 3) * 20);
  frames(0.5f);
  ASSERT_TRUE(falling[0]);
  engine::Rigidbody* body = falling[0]->gameObject().getBehaviour<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(falling[0]->transform().position().y, startY - 30);
  frames(3);  // out of the view's bottom: gone
  for (auto& bubble : falling) EXPECT_FALSE(bubble);
}

TEST_F(ShotResolverTest, WheelCoreLeftAloneFallsAndCounts) {
  Commondata.current_game_type = core::GoalType::Rotating;
  // The table is reset after the row count changes and before anything is laid on it.
  G.rows = 11;
  grid->Reset();
  // (4, 1) hangs from the core only through the group; (0, 0) hangs from nothing at all.
  lay({"1", "", "", "", "- 2 - 1 1 53"});
  engine::Ref<board::Bubble> core = grid->Get(4, 5);
  markSounds();
  // Bursts (4, 2), (4, 3) and (4, 4), which leaves the core without neighbours. In this game type
  // the top row holds nothing up, so (0, 0) falls as well.
  shoot(4, 2, 1);
  ASSERT_TRUE(core);
  EXPECT_NE(core->gameObject().getBehaviour<effects::FallEffect>(), nullptr);
  EXPECT_EQ(grid->Count(), 0);
  // Six bubbles leave the board, but only the core counts towards the goal.
  EXPECT_EQ(state.Target_current_number, 1);
  EXPECT_EQ(heardCount("dropMonster"), 1);
}

TEST_F(ShotResolverTest, TopRowCounterCountsCellsEmptyFromTheStart) {
  Commondata.current_game_type = core::GoalType::TopRow;
  lay({"1 1 2 2 2 2 2 2 2 -", "1"});  // (0, 9) and (0, 10) are empty from the start
  shoot(1, 1, 1);                     // bursts (1, 1) (0, 1) (1, 0) (0, 0)
  EXPECT_EQ(grid->Get(0, 0), nullptr);
  EXPECT_EQ(grid->Get(0, 1), nullptr);
  // The two cells empty from the start plus the two just burst. The burst bubbles of row 1 add
  // nothing.
  EXPECT_EQ(resolver->getTargetCurNum(), 4);
  // Each top-row bubble sends a collectable to the end point.
  int bones = 0;
  // Collectables are roots of the scene, so walking the roots finds them. Cells that were empty
  // from the start send none.
  for (auto* root : engine.scenes().active().roots())
    if (root->name() == "SavaAnimation_dogbone") {
      ++bones;
      EXPECT_FLOAT_EQ(root->transform().position().z, -7);
    }
  EXPECT_EQ(bones, 2);
}

TEST_F(ShotResolverTest, EmptyRemovalOnlyRecountsTheTopRow) {
  Commondata.current_game_type = core::GoalType::TopRow;
  lay({"1 1 1 1 1 1 1 1 1 1 1"});
  // Emptied behind the resolver's back: the count of 1 can then only come from reading the board
  // again, not from the list passed in.
  grid->Remove({0, 3});
  resolver->RemoveBubbles({}, RemoveType::UnlinkRemoval);
  EXPECT_EQ(resolver->getTargetCurNum(), 1);
  EXPECT_EQ(Commondata.current_Fraction, 0);
}

TEST_F(ShotResolverTest, FallingAnimalIsRescuedCountedAndUnscored) {
  Commondata.current_game_type = core::GoalType::Rescue;
  lay({"2 2 -", "51"});
  state.saveEnd = {100, 500, 0};
  engine::Ref<board::Bubble> animal = grid->Get(1, 0);
  markSounds();
  // The shooter's group held up (1, 0) through (0, 0) and (0, 1), so the animal is left hanging
  // from nothing.
  shoot(1, 1, 2);  // bursts (1,1) (0,1) (0,0): the animal under them falls
  EXPECT_EQ(resolver->getTargetCurNum(), 1);
  EXPECT_EQ(grid->Get(1, 0), nullptr);
  EXPECT_EQ(Commondata.current_Fraction, 3 * 20);  // the animal earns nothing
  EXPECT_EQ(heardCount("savedog"), 1);
  ASSERT_TRUE(state.saveAni);
  EXPECT_GT(engine.tweens().count(*state.saveAni), 0u);
  // Destruction takes effect with the next frame, so the reference is checked only after it.
  engine.frame(kFrame);
  EXPECT_FALSE(animal);  // destroyed at once, not falling
  // The arrival sound comes about 2 s after the rescue: it is still missing just after 1.9 s and
  // has been heard once by 2.1 s.
  frames(1.9f);
  EXPECT_EQ(heardCount("targetPoint"), 0);
  frames(0.2f);
  EXPECT_EQ(heardCount("targetPoint"), 1);
}

TEST_F(ShotResolverTest, RepeatedEntryEndsTheRemovalAndNothingLeavesTwice) {
  Commondata.current_game_type = core::GoalType::Rescue;
  lay({"51 3 3 3"});
  // The walk ends at the third entry, whose cell the first entry already emptied, so (0, 2) is
  // never reached.
  resolver->RemoveBubbles({{0, 0}, {0, 1}, {0, 0}, {0, 2}}, RemoveType::OtherRemoval);
  EXPECT_EQ(resolver->getTargetCurNum(), 1);  // the animal counted once
  EXPECT_EQ(grid->Get(0, 1), nullptr);
  EXPECT_NE(grid->Get(0, 2), nullptr);         // after the repeat: left alone
  EXPECT_EQ(Commondata.current_Fraction, 10);  // only the colour bubble scores
}

TEST_F(ShotResolverTest, CleanBallEndsTheRemovalWithItsEffect) {
  lay({"1 1 1"});
  // The flag is used up by one removal: RemoveBubbles clears it and notes the last cell's position
  // for the effect.
  state.isCleanBall = true;
  const engine::Vec3 last = grid->Get(0, 2)->transform().position();
  markSounds();
  resolver->RemoveBubbles({{0, 0}, {0, 1}, {0, 2}}, RemoveType::OtherRemoval);
  EXPECT_FALSE(state.isCleanBall);
  EXPECT_EQ(state.cleanEffect, last);
  // The third pop is due at 2 * 0.05 = 0.1 s and the effect comes with it, so there is none after
  // 0.05 s and one after 0.15 s.
  frames(0.05f);
  EXPECT_TRUE(effectNames().empty() || effectNames().back() != "effect32");
  frames(0.1f);
  const auto effects = effectNames();
  EXPECT_NE(std::find(effects.begin(), effects.end(), "effect32"), effects.end());
  EXPECT_EQ(heardCount("boom_blast"), 1);

  // A repeat in last place still ends with the effect, at that cell.
  lay({"- - - 1 1"});
  state.isCleanBall = true;
  resolver->RemoveBubbles({{0, 3}, {0, 4}, {0, 3}}, RemoveType::OtherRemoval);
  EXPECT_FALSE(state.isCleanBall);
  // The bubble of (0, 3) has already left the grid when the repeat is met, so the expected
  // position is worked out from the cell.
  EXPECT_EQ(state.cleanEffect, board::Misc::IndexToPosition(level._boundRect, {0, 3}, 0));
}

TEST_F(ShotResolverTest, BurstEffectAndSoundByKind) {
  struct Case {
    int kind;
    const char* effect;  // nullptr: none
    const char* sound;
  };
  const Case cases[] = {
      {3, "effect2", nullptr},
      {52, "effect2", nullptr},
      {22, "effect16", "boom_covering"},
      {32, "effect2", "boom_vortext"},
      {34, "effect3", "boom_blast"},
      {37, "effect28", "boom_ice"},
      {40, "effect31", "boom_jianshao"},
      {0, nullptr, nullptr},
      {13, nullptr, nullptr},
      {53, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The previous case's effects are forgotten so that the comparison with an exact list sees
    // only this case's.
    state.onScreenParticles.clear();
    markSounds();
    // Called directly, with no bubble or board involved: the kind alone selects the effect and
    // sound, and the numbers are the position.
    resolver->AddBullBoomEffect(static_cast<BubbleType>(c.kind), 5, 6, 0);
    EXPECT_EQ(effectNames(), c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{});
    EXPECT_EQ(soundsSinceMark(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    if (c.effect) {
      EXPECT_EQ(state.onScreenParticles.back()->transform().position(), engine::Vec3(5, 6, 0));
    }
  }
}

TEST_F(ShotResolverTest, EffectsEndByThemselvesAndArePrunedEvery5Seconds) {
  grid->startRoutine(resolver->CheckForDeletedParticles());
  resolver->createEffect(G.effect_boom2, 0, 0, 0);  // looping template
  resolver->createEffect(G.effect_boom3, 0, 0, 0);  // one-shot template
  // Only 32 effects are registered, so index 99 is out of range and must add no entry to the list.
  resolver->createEffect(99, 0, 0, 0);              // no such effect: nothing
  ASSERT_EQ(state.onScreenParticles.size(), 2u);
  frames(2);
  // A looping effect would not end by itself, so this shows that createEffect also limits looping
  // templates.
  EXPECT_FALSE(state.onScreenParticles[0]);  // the looping one stopped after its cycle
  EXPECT_FALSE(state.onScreenParticles[1]);
  EXPECT_EQ(state.onScreenParticles.size(), 2u);  // dead entries wait for the next pass
  // Brings the total to about 5.1 s, just past the first pass of the pruning routine.
  frames(3.1f);
  EXPECT_TRUE(state.onScreenParticles.empty());
}

}  // namespace
}  // namespace rules
