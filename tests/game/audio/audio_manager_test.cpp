/*
 * Plays sounds and music through the one AudioManager on a headless engine and follows what
 * becomes of them. A played clip gets a holder object under the manager and an entry in its active
 * list, and the two end at different times: the holder goes with its source, the entry only at a
 * later pruning. Tests therefore count both, and run frames between a stop and a check, since a
 * destroyed holder leaves at the end of a frame.
 */
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/sound_player.h"

namespace audio {
namespace {

using engine::AudioSource;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The sound and music switches live in global state that outlasts a test, so it is reset on both
  // sides; otherwise a test that turns them off would silence the next.
  void SetUp() override { core::resetCommondata(); }
  void TearDown() override { core::resetCommondata(); }

  engine::Engine engine;  // headless: SDL's silent driver
  // Member order matters: the system is reached through the engine above, and the clips below are
  // loaded from the system.
  engine::AudioSystem& system = engine::AudioSystem::of(engine);
  AudioManager* manager = AudioManager::Instance();
  std::shared_ptr<engine::AudioClip> click = system.sound("btn_click");
  std::shared_ptr<engine::AudioClip> level = system.music("gamebgclip");
  std::shared_ptr<engine::AudioClip> menu = system.music("uibgclip");

  // Counts the manager's child objects, one for each source still alive; compare with
  // activeAudio(), which may still list sources that are gone.
  std::size_t holders() const { return manager->gameObject().transform().children().size(); }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
};

TEST_F(AudioManagerTest, IsTheOneSoundPlayerAndSurvivesSceneLoads) {
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(click && level && menu);
  EXPECT_EQ(manager->gameObject().name(), "(singleton) AudioManager");
  EXPECT_EQ(core::findSoundPlayer(engine), manager);
  engine.scenes().registerScene("Next", [](engine::Scene&) {});
  engine.scenes().loadScene("Next");
  frames(1);
  EXPECT_EQ(AudioManager::Instance(), manager);
}

TEST_F(AudioManagerTest, SwitchesOffMakeNoHolderAndEndTheMusic) {
  ASSERT_TRUE(manager->PlayMusic(level, 1));
  core::Commondata.game_sound = core::G.close;
  core::Commondata.game_music = core::G.close;
  // With sound switched off the call leaves no entry behind, so the list still holds just the
  // music started before.
  manager->PlaySound(click);
  EXPECT_EQ(manager->activeAudio().size(), 1u);  // the music's entry only
  EXPECT_FALSE(manager->PlayMusic(menu, 1));     // ends the running track all the same
  EXPECT_EQ(manager->activeAudio().size(), 1u);
  frames(1);
  EXPECT_EQ(holders(), 0u);
  EXPECT_FALSE(manager->activeMusic());
  manager->UnpauseMusic();  // nothing to resume
  EXPECT_EQ(holders(), 0u);
}

TEST_F(AudioManagerTest, PlaySoundMakesASelfDestroyingHolderWithTheSourceSettings) {
  manager->PlaySound(click);
  ASSERT_EQ(manager->activeAudio().size(), 1u);
  AudioSource* source = manager->activeAudio().front().source.get();
  ASSERT_NE(source, nullptr);
  // The holder is named after its clip, which makes playing sounds easy to tell apart in the
  // hierarchy.
  EXPECT_EQ(source->gameObject().name(), "Audio: btn_click");
  EXPECT_EQ(source->transform().parent(), &manager->transform());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop());
  EXPECT_EQ(source->volume(), 1);
  EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::logarithmic);
  EXPECT_FLOAT_EQ(source->dopplerLevel(), 0.2f);
  EXPECT_EQ(source->minDistance(), 150);
  EXPECT_EQ(source->maxDistance(), 1500);

  // Gone after the clip's length; off the list within one pruning interval after that.
  const int clipFrames = static_cast<int>(click->length() * 60) + 2;
  frames(clipFrames);
  EXPECT_EQ(holders(), 0u);
  frames(static_cast<int>(AudioManager::kPruneInterval * 60) + 2);
  EXPECT_TRUE(manager->activeAudio().empty());
}

TEST_F(AudioManagerTest, MusicReplacesPausesAndResumes) {
  auto first = manager->PlayMusic(level, 1);
  auto second = manager->PlayMusic(menu, 1);
  ASSERT_TRUE(second);
  EXPECT_FALSE(first->isPlaying());  // stopped at once, its holder goes at the frame's end
  frames(1);
  // References turn false once their object is destroyed, which is how the tests see that a holder
  // has really gone.
  EXPECT_FALSE(first);
  EXPECT_EQ(holders(), 1u);
  EXPECT_TRUE(second->loop());
  EXPECT_TRUE(second->isPlaying());

  manager->PlaySound(click);
  manager->PauseFX();  // the music plays on
  EXPECT_TRUE(second->isPlaying());
  // The newest entry is at the back, so this is the click just played and not the music.
  EXPECT_TRUE(manager->activeAudio().back().source->isPaused());
  manager->UnpauseFX();
  EXPECT_TRUE(manager->activeAudio().back().source->isPlaying());

  // Lets the music run on first, so the paused position is not simply the start of the track.
  frames(6);
  manager->PauseMusic();
  const float pausedAt = second->time();
  frames(6);
  EXPECT_TRUE(second->isPaused());
  EXPECT_FLOAT_EQ(second->time(), pausedAt);
  manager->UnpauseMusic();
  EXPECT_TRUE(second->isPlaying());
  manager->UnpauseMusic();  // already playing: no effect
  frames(3);
  // Three frames add 3/60 = 0.05 s to the paused position; a second resume that restarted the
  // track would give 0.05 alone.
  EXPECT_NEAR(second->time(), pausedAt + 3.0f / 60, 1e-3);

  manager->stopMusic();
  manager->stopMusic();  // nothing left to stop
  frames(1);
  EXPECT_FALSE(second);
}

TEST_F(AudioManagerTest, StopEndsOnlyListedSourcesAndMissingClipsAreSilent) {
  auto loop = manager->PlayLoop(click, nullptr, 0.5f);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->loop());
  EXPECT_FLOAT_EQ(manager->activeAudio().back().defaultVolume, 0.5f);
  // A playing-capable source that the manager never created, so it is not on the list and Stop
  // must leave it alone.
  auto& stranger = engine.scenes().active().createObject("stranger").addBehaviour<AudioSource>();
  manager->Stop(engine::Ref<AudioSource>(&stranger));
  manager->Stop(nullptr);
  // Longer than one pass of the clip, so a holder that was not looped would have been destroyed by
  // now.
  frames(static_cast<int>(click->length() * 60) + 10);
  EXPECT_TRUE(loop);  // looped holders live until stopped
  EXPECT_TRUE(engine::Ref<AudioSource>(&stranger));
  manager->Stop(loop);
  frames(1);
  EXPECT_FALSE(loop);

  // Null clips are accepted and ignored: no source comes back and no holder is made.
  manager->PlaySound(nullptr);
  EXPECT_FALSE(manager->PlayMusic(nullptr, 1));
  EXPECT_FALSE(manager->Play(nullptr));
  EXPECT_EQ(holders(), 0u);
}

}  // namespace
}  // namespace audio
