/*
 * Plays sounds and music without a real device and checks them from two sides: what AudioSource
 * reports and what SDL_mixer is doing. Time moves only when a test runs engine frames, so
 * positions in a clip can be worked out exactly. The fixture holds a headless engine with its
 * audio system, and its helper puts each clip on a new object in the active scene. The last test
 * builds its own engine, because it must change the environment before the device is opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace engine {
namespace {

class Audio : public ::testing::Test {
 protected:
  // The engine and audio system already exist when this runs, so the root is in place before the
  // first clip is asked for, but not before they are built.
  void SetUp() override { assets::setRoot(std::filesystem::path(GLIMMERPOP_TEST_DATA) / "services" / "assets"); }
  void TearDown() override { assets::setRoot({}); }

  Engine engine;  // headless: the silent driver
  // Must stay below engine: members are built in order, and this reference is taken from it.
  AudioSystem& audio = AudioSystem::of(engine);

  // The clip may be null, in which case the object's name has no ending. Starting by itself is
  // turned off before a frame can run, so a source made here is silent until the test plays it.
  AudioSource& source(std::shared_ptr<AudioClip> clip, bool loop = false) {
    GameObject& holder = engine.scenes().active().createObject("Audio: " + (clip ? clip->name() : ""));
    auto& s = holder.addBehaviour<AudioSource>();
    s.setPlayOnAwake(false);
    s.setClip(std::move(clip));
    s.setLoop(loop);
    return s;
  }
  // At the usual step of 0.05 s, a 0.25 s click lasts five frames.
  void frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
};

TEST_F(Audio, HeadlessRunsOnTheSilentDriver) {
  EXPECT_TRUE(audio.deviceOpen());
  EXPECT_EQ(audio.driver(), "dummy");
}

TEST_F(Audio, ClipsLoadByNameOnceAndMissingOnesWarnOnce) {
  LogCapture log;
  auto click = audio.sound("click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->kind(), AudioClip::Kind::sound);
  EXPECT_EQ(click->name(), "click");
  EXPECT_NEAR(click->length(), 0.25f, 0.01f);
  // The same pointer comes back, so the clip is shared and not loaded again.
  EXPECT_EQ(audio.sound("click"), click);
  auto theme = audio.music("theme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->kind(), AudioClip::Kind::music);
  EXPECT_NEAR(theme->length(), 0.5f, 0.01f);
  EXPECT_TRUE(log.entries().empty());

  EXPECT_FALSE(audio.sound("no_such_clip"));
  EXPECT_FALSE(audio.sound("no_such_clip"));
  EXPECT_FALSE(audio.music("click"));  // sounds and music live apart
  // Three failed lookups but two warnings: the repeated no_such_clip warns once, and click asked
  // for as music warns once.
  EXPECT_EQ(log.count(LogLevel::warning), 2u);
}

TEST_F(Audio, SoundsAreDecodedWhenFirstPlayedAtTheMixersOneChannel) {
  auto click = audio.sound("click");
  ASSERT_TRUE(click);
  EXPECT_FALSE(click->decoded());
  AudioSource& s = source(click);
  s.play();
  ASSERT_TRUE(click->decoded());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer is asked for its real rate, since the size expected below depends on it. At 44100
  // Hz, for example, it would be 0.25 * 44100 * 2 = 22050 bytes, give or take 4.
  Mix_QuerySpec(&frequency, &format, &channels);
  EXPECT_EQ(channels, 1);
  // 0.25 s of 16-bit samples, one channel, held once.
  EXPECT_NEAR(double(click->chunk()->alen), 0.25 * frequency * 2, 4);
}

TEST_F(Audio, AClipThatCannotBeDecodedPlaysSilentlyAndWarnsOnce) {
  // A sound header naming 7-bit samples, which no decoder takes.
  const auto file = std::filesystem::temp_directory_path() / ("glimmerpop_bad_" + std::to_string(getpid()) + ".wav");
  {
    std::ofstream out(file, std::ios::binary);
    const unsigned char header[] = {'R', 'I', 'F', 'F', 36 + 8, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                    ' ', 16,  0,   0,   0,      1, 0,   1,   0,   0x44, 0xAC, 0,   0,   0x44, 0xAC,
                                    0,   0,   1,   0,   7,      0, 'd', 'a', 't', 'a',  8,    0,   0,   0};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out << std::string(8, '\0');
  }
  LogCapture log;
  auto bad = audio.load(file, AudioClip::Kind::sound);
  // Loading succeeds even for this file; the trouble comes out only when play first tries to
  // decode it.
  ASSERT_TRUE(bad);
  AudioSource& s = source(bad);
  s.play();
  s.play();
  // The source counts as playing although no mixer channel is busy, so game code that waits for a
  // sound to end behaves the same with a broken file. The second play adds no warning.
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(log.count(LogLevel::warning), 1u);
  std::filesystem::remove(file);
}

TEST_F(Audio, PlaybackFollowsTheEngineClock) {
  AudioSource& s = source(audio.sound("click"));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  frames(2);
  EXPECT_NEAR(s.time(), 0.10f, 1e-4);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  // Ten frames are 0.5 s, twice the length of the clip, so a pause that let time run on would
  // show.
  frames(10);
  EXPECT_NEAR(s.time(), 0.10f, 1e-4);
  s.unPause();
  s.unPause();  // already playing: no effect
  EXPECT_TRUE(s.isPlaying());
  frames(2);
  EXPECT_NEAR(s.time(), 0.20f, 1e-4);
  frames(2);  // past the 0.25 s clip
  EXPECT_FALSE(s.isPlaying());
  s.unPause();  // not paused: nothing to resume
  EXPECT_FALSE(s.isPlaying());

  // A paused time scale does not hold sounds up.
  engine.time().setTimeScale(0);
  s.play();
  // Six frames make 0.3 s, past the end of the clip even though scaled time stands still.
  frames(6);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, LoopedClipsAndMusicPlayOn) {
  AudioSource& loop = source(audio.sound("click"), true);
  AudioSource& track = source(audio.music("theme"), true);
  loop.play();
  track.play();
  EXPECT_TRUE(Mix_PlayingMusic());
  frames(30);  // 1.5 s: several times round both
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_TRUE(track.isPlaying());
  // The position starts again with each round, so after 1.5 s it is still below the track's 0.5 s.
  EXPECT_LT(track.time(), 0.5f);
  track.pause();
  // SDL_mixer still counts paused music as playing, so the pause needs its own question.
  EXPECT_TRUE(Mix_PausedMusic());
  track.unPause();
  EXPECT_FALSE(Mix_PausedMusic());
  track.stop();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_TRUE(loop.isPlaying());
}

TEST_F(Audio, PlayOnAwakeStartsOnTheFirstFrameOnlyIfNotPlayedYet) {
  GameObject& holder = engine.scenes().active().createObject("ambient");
  auto& automatic = holder.addBehaviour<AudioSource>();
  automatic.setClip(audio.sound("click"));
  auto& manual = holder.addBehaviour<AudioSource>();
  manual.setClip(audio.sound("click"));
  // Both sources keep the default of starting by themselves, but this one is already playing when
  // its first frame comes. A restart would not show in the mixer's state, so the times are
  // compared.
  manual.play();
  frames(1);
  EXPECT_TRUE(automatic.isPlaying());
  EXPECT_NEAR(manual.time(), 0.05f, 1e-4);  // not restarted by its first frame
  EXPECT_NEAR(automatic.time(), 0.05f, 1e-4);
}

TEST_F(Audio, DestroyingAPlayingHolderStopsItsSound) {
  // Looped, so the sound cannot simply have run out by the time the channels are counted again.
  AudioSource& s = source(audio.sound("click"), true);
  s.play();
  EXPECT_EQ(Mix_Playing(-1), 1);
  Destroy(s.gameObject());
  frames(1);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioDevice, UnopenableDeviceFallsBackToSilence) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may make the pointer from getenv invalid.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  {
    Engine::Options options;
    options.headless = false;  // ask for a real device, as the game does
    Engine engine(options);
    AudioSystem audio(engine);
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.driver(), "dummy");
  }
  // Falling back to silence is worth one warning but is not an error.
  EXPECT_EQ(log.count(LogLevel::warning), 1u);
  EXPECT_EQ(log.count(LogLevel::error), 0u);
  // Unset and empty are different states for a variable, so one that was not there before is
  // removed again rather than set to an empty string.
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine
