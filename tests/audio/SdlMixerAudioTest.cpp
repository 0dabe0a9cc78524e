// The mixer backend on the silent driver: it opens, plays, limits pools, and
// frees everything without error. On the disk driver: the music it plays.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "AudioTestHelpers.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/Synthesizer.h"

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

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<int16_t> ReadSamples(const std::string& path) {
  const std::string bytes = ReadFile(path);
  std::vector<int16_t> samples(bytes.size() / 4 * 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}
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

TEST_F(SdlMixerAudioTest, ASilentMixerMakesNoMusicButKeepsItsTime) {
  SdlMixerAudio audio(FixtureDir(), Logger());
  ASSERT_TRUE(audio.IsSilent());
  const int loop = audio.CreateMusicSource();
  const int held = audio.CreateMusicSource();
  const int jingle = audio.CreateMusicSource();
  for (int source : {held, jingle}) audio.SetMusicLooping(source, false);
  for (int source : {loop, held, jingle}) {
    ASSERT_TRUE(audio.SetMusicClip(source, "Musics/Short"));  // a quarter of a second
    audio.PlayMusic(source);
    EXPECT_TRUE(audio.IsMusicPlaying(source));
  }
  audio.PauseMusic(held);
  audio.BeginFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  audio.BeginFrame();
  EXPECT_TRUE(audio.IsMusicPlaying(loop));
  EXPECT_FALSE(audio.IsMusicPlaying(jingle));  // played out
  audio.PlayMusic(held);
  EXPECT_TRUE(audio.IsMusicPlaying(held));  // its time stood still while it was paused
  audio.PlayMusic(jingle);
  EXPECT_TRUE(audio.IsMusicPlaying(jingle));  // starts over
  EXPECT_EQ(audio.TunesMeasured(), 0);
  EXPECT_TRUE(log.empty()) << log.front();
}

// The disk driver writes what the mixer plays into a file: the tune as rendered whole, at the
// music's share of the mix, once it has been measured. A tune asked for while the device was
// still opening is heard the same way, from its top, once the device is in use.
TEST_F(SdlMixerAudioTest, OnADeviceATuneIsHeardAsRenderedWhole) {
  const Pcm whole = RenderMusic(ParseMusicDefinition(ReadFile(FixtureDir() + "/Musics/Short.yaml")));
  const size_t frames = whole.Frames();
  std::vector<int16_t> want(2 * frames);  // at the music's headroom: half of full volume
  for (size_t i = 0; i < want.size(); ++i) want[i] = static_cast<int16_t>(whole.samples[i] * 64 / 128);
  auto firstSound = [](const std::vector<int16_t>& samples) {
    return static_cast<size_t>(std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }) -
                               samples.begin()) / 2;
  };
  const size_t lead = firstSound(want);
  for (const bool openFirst : {true, false}) {
    SCOPED_TRACE(openFirst ? "the device opened first" : "asked for while the device opens");
    const std::string file = ::testing::TempDir() + "mixer-music-" + std::to_string(openFirst) + ".raw";
    std::remove(file.c_str());  // an earlier run's file must not pass for this one's
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // the file from where the tune starts: the mixer runs quiet while the tune is measured
    auto heard = [&] {
      std::vector<int16_t> samples = ReadSamples(file);
      const size_t start = firstSound(samples);
      return start >= lead ? std::vector<int16_t>(samples.begin() + 2 * (start - lead), samples.end()) : samples;
    };
    {
      SdlMixerAudio audio(FixtureDir(), Logger());
      if (openFirst) {
        ASSERT_TRUE(audio.IsOpen());
        ASSERT_FALSE(audio.IsSilent());
      }
      const int source = audio.CreateMusicSource();
      const int jingle = audio.CreateMusicSource();
      audio.SetMusicLooping(jingle, false);
      ASSERT_TRUE(audio.SetMusicClip(source, "Musics/Short"));
      ASSERT_TRUE(audio.SetMusicClip(jingle, "Musics/Short"));
      audio.PlayMusic(source);
      EXPECT_EQ(audio.Attached(), openFirst);     // nothing above waited for the device
      EXPECT_TRUE(audio.IsMusicPlaying(source));  // already, while it is measured
      EXPECT_EQ(audio.TunesMeasured(), 0);        // not before the frame that asked is over
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (heard().size() < 5 * frames && std::chrono::steady_clock::now() < deadline) {
        audio.BeginFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_TRUE(audio.Attached());
      EXPECT_FALSE(audio.IsSilent());
      EXPECT_EQ(audio.TunesMeasured(), 1);
      audio.StopMusic(source);
      audio.PlayMusic(jingle);  // measured already: it starts at once, and ends
      while (audio.IsMusicPlaying(jingle) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_FALSE(audio.IsMusicPlaying(jingle));
    }
    const std::vector<int16_t> samples = heard();
    ASSERT_GE(samples.size(), 4 * frames);
    int worst = 0;  // the mixer's volume rounds its own way
    for (size_t i = 0; i < 4 * frames; ++i) worst = std::max(worst, std::abs(samples[i] - want[i % want.size()]));
    EXPECT_LE(worst, 1);
    EXPECT_TRUE(log.empty()) << log.front();
  }
}

// The loudest sounds twice over, started together at full volume over the stage music: the disk
// driver's file never holds a sample at full scale, and the moment still comes out loud.
TEST_F(SdlMixerAudioTest, OnADeviceALoudMomentOverTheMusicNeverReachesFullScale) {
  const std::string file = ::testing::TempDir() + "mixer-loud.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  size_t heardFrom = 0;
  {
    SdlMixerAudio audio(ContentDir(), Logger());
    ASSERT_FALSE(audio.IsSilent());
    const int stage = audio.CreateMusicSource();
    ASSERT_TRUE(audio.SetMusicClip(stage, "Musics/Map01"));
    audio.PlayMusic(stage);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto musicHeard = [&] {
      const std::vector<int16_t> samples = ReadSamples(file);
      return std::any_of(samples.begin() + static_cast<long>(heardFrom), samples.end(),
                         [](int16_t s) { return s != 0; });
    };
    while (!musicHeard() && std::chrono::steady_clock::now() < deadline) {
      audio.BeginFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(musicHeard());
    heardFrom = ReadSamples(file).size();
    const int pool = audio.CreatePool(12);
    std::vector<int> loud;
    for (const char* name : {"Goal.mp3", "Point.mp3", "Set.mp3", "CastSP.mp3", "QuickEffect.mp3", "Catch.mp3"})
      loud.push_back(audio.LoadSound(pool, name));
    for (int round = 0; round < 3; ++round) {
      for (int twice = 0; twice < 2; ++twice)
        for (int sound : loud) EXPECT_NE(audio.PlaySound(sound, 1, 1, 1, 0, 1), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  const std::vector<int16_t> samples = ReadSamples(file);
  ASSERT_GT(samples.size(), heardFrom);
  int peak = 0;
  for (size_t i = heardFrom; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  EXPECT_LT(peak, 32767);
  EXPECT_GT(peak, 32767 * 7 / 10);
  EXPECT_TRUE(log.empty()) << log.front();
}
