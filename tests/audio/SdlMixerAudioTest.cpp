// The mixer backend on the silent driver: it opens, plays, limits pools, and
// frees everything without error.
#include <gtest/gtest.h>

#include <SDL.h>

#include "AudioTestHelpers.h"
#include "engine/audio/SdlMixerAudio.h"

using namespace engine;
using namespace audio_test;

namespace {
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  std::vector<std::string> log;
  AudioLogFn Logger() {
    return [this](const std::string& l) { log.push_back(l); };
  }
};
}  // namespace

TEST_F(SdlMixerAudioTest, PlaysSoundsAtAnyRateAndReleasesThem) {
  SdlMixerAudio audio(ContentDir(), Logger());
  ASSERT_TRUE(audio.IsOpen());
  EXPECT_TRUE(audio.IsSilent());
  const int pool = audio.CreatePool(8);
  const int thr = audio.LoadSound(pool, "Throw.mp3");
  const int catchId = audio.LoadSound(pool, "Catch.mp3");
  ASSERT_NE(thr, 0);
  ASSERT_NE(catchId, 0);
  EXPECT_NE(audio.PlaySound(thr, 1, 1, 1, 0, 1), 0);
  EXPECT_NE(audio.PlaySound(thr, 0.3f, 0.9f, 1, 0, 0.65f), 0);
  EXPECT_NE(audio.PlaySound(catchId, 0, 0, 1, 2, 2.0f), 0);
  EXPECT_NE(audio.PlaySound(catchId, 1, -1, 1, -1, 0.01f), 0);  // the rate is clamped
  EXPECT_EQ(audio.PlaySound(0, 1, 1, 1, 0, 1), 0);
  EXPECT_EQ(audio.PlaySound(999999, 1, 1, 1, 0, 1), 0);
  EXPECT_GE(audio.ActiveStreams(pool), 1);
  audio.UnloadSound(thr);
  EXPECT_EQ(audio.PlaySound(thr, 1, 1, 1, 0, 1), 0);
  audio.ReleasePool(pool);
  EXPECT_EQ(audio.ActiveStreams(pool), 0);
  EXPECT_EQ(audio.PlaySound(catchId, 1, 1, 1, 0, 1), 0);
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SdlMixerAudioTest, AFullPoolGivesWayByPriorityThenAge) {
  SdlMixerAudio audio(ContentDir(), Logger());
  const int pool = audio.CreatePool(2);
  const int other = audio.CreatePool(2);
  const int hum = audio.LoadSound(pool, "SwitchTVON.mp3");
  const int hum2 = audio.LoadSound(other, "SwitchTVON.mp3");
  const int first = audio.PlaySound(hum, 1, 1, 1, -1, 1);
  const int second = audio.PlaySound(hum, 1, 1, 1, -1, 1);
  EXPECT_NE(audio.PlaySound(hum2, 1, 1, 1, -1, 1), 0);  // another pool has its own streams
  EXPECT_NE(first, second);
  EXPECT_EQ(audio.ActiveStreams(pool), 2);
  EXPECT_EQ(audio.PlaySound(hum, 1, 1, 0, -1, 1), 0);  // weaker than all that play
  EXPECT_NE(audio.PlaySound(hum, 1, 1, 1, -1, 1), 0);  // same rank: the oldest goes
  EXPECT_NE(audio.PlaySound(hum, 1, 1, 5, -1, 1), 0);
  EXPECT_EQ(audio.ActiveStreams(pool), 2);
  EXPECT_EQ(audio.ActiveStreams(other), 1);
  // the same file in two pools was synthesised once
  EXPECT_EQ(audio.SoundsSynthesised(), 1);
}

TEST_F(SdlMixerAudioTest, MusicSourcesPlayPauseAndStopApart) {
  SdlMixerAudio audio(ContentDir(), Logger());
  const int stage = audio.CreateMusicSource();
  const int jingle = audio.CreateMusicSource();
  ASSERT_TRUE(audio.SetMusicClip(stage, "Musics/MatchEndLoose"));
  ASSERT_TRUE(audio.SetMusicClip(jingle, "Musics/MatchEndWin"));
  audio.SetMusicVolume(stage, 0.5f);
  audio.PlayMusic(stage);
  audio.PlayMusic(jingle);
  EXPECT_TRUE(audio.IsMusicPlaying(stage));
  EXPECT_TRUE(audio.IsMusicPlaying(jingle));
  audio.PauseMusic(stage);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));
  EXPECT_TRUE(audio.IsMusicPlaying(jingle));

  audio.SetPaused(true);
  const int pool = audio.CreatePool(1);
  const int bip = audio.LoadSound(pool, "MenuBipDefault.mp3");
  EXPECT_EQ(audio.PlaySound(bip, 1, 1, 0, 0, 1), 0);  // nothing new starts while the game is away
  audio.SetPaused(false);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));  // a source paused by the game stays paused
  EXPECT_NE(audio.PlaySound(bip, 1, 1, 0, 0, 1), 0);

  audio.PlayMusic(stage);
  EXPECT_TRUE(audio.IsMusicPlaying(stage));
  audio.StopMusic(jingle);
  EXPECT_FALSE(audio.IsMusicPlaying(jingle));
  EXPECT_FALSE(audio.SetMusicClip(jingle, "Musics/Missing"));
  EXPECT_EQ(log.size(), 1u);
  audio.PlayMusic(jingle);
  EXPECT_FALSE(audio.IsMusicPlaying(jingle));
  audio.DestroyMusicSource(stage);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));
  audio.PlayMusic(stage);  // a destroyed source is ignored
}

TEST_F(SdlMixerAudioTest, WithoutADeviceItRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMixerAudio audio(ContentDir(), Logger());
  EXPECT_TRUE(audio.IsOpen());
  EXPECT_TRUE(audio.IsSilent());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("running silent"), std::string::npos) << log[0];
  const int pool = audio.CreatePool(2);
  EXPECT_NE(audio.PlaySound(audio.LoadSound(pool, "Point.mp3"), 1, 1, 0, 0, 1), 0);
}
