// The recording backend: ids, pool lifecycle and music state as the game sees them.
#include <gtest/gtest.h>

#include <set>

#include "AudioTestHelpers.h"
#include "engine/audio/NullAudio.h"

using namespace engine;
using namespace audio_test;

// Drives the recording backend through a pool's whole life and checks it from three sides: the ids
// returned, where 0 means refused, the fields stored for a call, and the order in which calls were
// recorded. The order matters, since each later check relies on a sound or pool having been
// dropped just before it.
TEST(NullAudio, RecordsAPoolLifecycle) {
  std::vector<std::string> log;
  // The callback holds a reference to log, so log is declared first and outlives audio.
  NullAudio audio(ContentDir(), [&](const std::string& l) { log.push_back(l); });
  const int poolA = audio.CreatePool(4);
  const int poolB = audio.CreatePool(2);
  const int thr = audio.LoadSound(poolA, "Throw.mp3");
  const int thrB = audio.LoadSound(poolB, "Throw.ogg");  // the extension is ignored
  const int goal = audio.LoadSound(poolA, "Goal.mp3");
  // A set drops duplicates, so five entries prove that no pool id equals a sound id either.
  const std::set<int> ids = {poolA, poolB, thr, thrB, goal};
  EXPECT_EQ(ids.size(), 5u);  // unique across pools and sounds
  EXPECT_EQ(ids.count(0), 0u);

  const int stream = audio.PlaySound(thr, 0.5f, -1, 1, 0, 0.65f);
  EXPECT_NE(stream, 0);
  // Refers to the entry inside audio.calls, so it is read before later calls add to that list.
  const NullAudio::Call& play = audio.calls.back();
  EXPECT_EQ(play.what, "PlaySound");
  EXPECT_EQ(play.id, thr);
  EXPECT_FLOAT_EQ(play.left, 0.5f);
  EXPECT_FLOAT_EQ(play.right, 0.5f);  // -1 means "as left"
  EXPECT_FLOAT_EQ(play.rate, 0.65f);
  EXPECT_EQ(play.clip, "Throw.mp3");

  audio.UnloadSound(goal);
  EXPECT_EQ(audio.PlaySound(goal, 1, 1, 0, 0, 1), 0);
  audio.ReleasePool(poolA);
  EXPECT_EQ(audio.PlaySound(thr, 1, 1, 0, 0, 1), 0);   // went with its pool
  EXPECT_NE(audio.PlaySound(thrB, 1, 1, 0, 0, 1), 0);  // the other pool is untouched
  EXPECT_EQ(audio.LoadSound(poolA, "Catch.mp3"), 0);   // the pool is gone
  EXPECT_EQ(audio.PlaySound(0, 1, 1, 0, 0, 1), 0);
  // Four calls above were refused with 0, yet only one line was logged in the whole run.
  EXPECT_EQ(log.size(), 1u);

  std::vector<std::string> whats;
  for (const auto& c : audio.calls) whats.push_back(c.what);
  // Refused calls are recorded too: of the six PlaySound entries, three returned 0.
  const std::vector<std::string> expected = {"CreatePool", "CreatePool", "LoadSound", "LoadSound", "LoadSound",
                                             "PlaySound", "UnloadSound", "PlaySound", "ReleasePool", "PlaySound",
                                             "PlaySound", "LoadSound", "PlaySound"};
  EXPECT_EQ(whats, expected);
}

TEST(NullAudio, TracksMusicSources) {
  NullAudio audio(ContentDir(), nullptr);
  const int stage = audio.CreateMusicSource();
  const int result = audio.CreateMusicSource();
  EXPECT_NE(stage, result);
  audio.PlayMusic(stage);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));  // nothing to play yet
  EXPECT_TRUE(audio.SetMusicClip(stage, "Musics/Map01"));
  EXPECT_TRUE(audio.SetMusicClip(result, "Musics/MatchEndWin"));
  // The first PlayMusic came before there was a clip, so the stage is asked again.
  audio.PlayMusic(stage);
  audio.PlayMusic(result);
  EXPECT_TRUE(audio.IsMusicPlaying(stage));
  EXPECT_TRUE(audio.IsMusicPlaying(result));
  audio.PauseMusic(stage);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));
  EXPECT_TRUE(audio.IsMusicPlaying(result));
  EXPECT_FALSE(audio.SetMusicClip(result, "Musics/Nothing"));  // a log line, no crash without a log
  // This source was playing until now: a clip that fails to load also ends the old tune.
  EXPECT_FALSE(audio.IsMusicPlaying(result));
  audio.SetMusicVolume(stage, 0.25f);
  // A volume change is recorded with its value in the left field.
  EXPECT_FLOAT_EQ(audio.calls.back().left, 0.25f);
  audio.DestroyMusicSource(stage);
  EXPECT_FALSE(audio.IsMusicPlaying(stage));
}
