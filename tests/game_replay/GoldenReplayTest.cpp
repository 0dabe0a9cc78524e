// A recorded duel on the first court plays back exactly: the same script and seed give the
// same scene every frame, and the rally ends where it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "game/control/KeyBindings.h"
#include "game/match/GameManagerBehavior.h"
#include "support/StateHash.h"
#include "support/TestGame.h"

namespace {

using testing_support::TestGame;

// The script runs out at frame 790; the last goal falls near frame 812, the rest lets the
// next serve settle.
constexpr int kFrames = 900;
constexpr uint64_t kSeed = 7;

struct Replay {
  std::vector<uint64_t> hashes;  // one per frame, after the frame
  std::vector<uint64_t> hashesButCamera;  // the same without the camera, which shakes at random
  int scoreP1 = -1, scoreP2 = -1, setsP1 = -1, setsP2 = -1;
};

// Two humans with fixed characters and plain rebounds: the seed only shakes the camera.
Replay PlayRally(uint64_t seed) {
  TestGame game({{"Opponent", 0},
                 {"P1Character", 1},
                 {"P2Character", 2},
                 {"Bounce", 0},
                 {"MaxScore", 12},
                 {"MaxSets", 2}},
                {}, seed);
  engine::ScriptedInputSource script =
      engine::ScriptedInputSource::FromFile(std::string(DD_TEST_FIXTURES) + "/replay/rally.script",
                                            game::KeyBindings().ButtonNames());
  game.UseInput(script);
  game.Load("Map01");
  Replay r;
  r.hashes.reserve(kFrames);
  for (int f = 0; f < kFrames; ++f) {
    game.Run(1);
    r.hashes.push_back(testing_support::StateHash(game.Scene()));
    r.hashesButCamera.push_back(testing_support::StateHash(game.Scene(), "Camera"));
  }
  EXPECT_TRUE(script.Finished()) << "the run stops before the script ends";
  if (auto* gm = game.Get<game::GameManagerBehavior>("$GameManager")) {
    r.scoreP1 = gm->ScorePlayerOne, r.scoreP2 = gm->ScorePlayerTwo;
    r.setsP1 = gm->SetPlayerOne, r.setsP2 = gm->SetPlayerTwo;
  }
  return r;
}

// The first frame where two runs differ, or -1.
int FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

// The rally: both players walk, aim, throw and lift; three goals of 3 points and three
// catches, one of them of a lift. When the game's rules or content change on purpose, run
//   DD_PRINT_GOLDEN=1 test_game_replay
// and paste the values it prints here.
constexpr uint64_t kGoldenFinalHash = 0xb36020336c4fcae5ull;
constexpr int kGoldenScoreP1 = 3, kGoldenScoreP2 = 6, kGoldenSetsP1 = 0, kGoldenSetsP2 = 0;

TEST(Replay, TheRecordedRallyPlaysTheSameEveryTimeAndEndsInItsGoldenState) {
  const Replay first = PlayRally(kSeed);
  const Replay second = PlayRally(kSeed);
  ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kFrames));
  const int parted = FirstDifference(first.hashes, second.hashes);
  EXPECT_EQ(parted, -1) << "the two runs part ways at frame " << parted;

  if (std::getenv("DD_PRINT_GOLDEN")) {
    std::printf("constexpr uint64_t kGoldenFinalHash = 0x%016" PRIx64 "ull;\n", first.hashes.back());
    std::printf("constexpr int kGoldenScoreP1 = %d, kGoldenScoreP2 = %d, kGoldenSetsP1 = %d, kGoldenSetsP2 = %d;\n",
                first.scoreP1, first.scoreP2, first.setsP1, first.setsP2);
  }
  EXPECT_EQ(first.hashes.back(), kGoldenFinalHash);
  EXPECT_EQ(first.scoreP1, kGoldenScoreP1);
  EXPECT_EQ(first.scoreP2, kGoldenScoreP2);
  EXPECT_EQ(first.setsP1, kGoldenSetsP1);
  EXPECT_EQ(first.setsP2, kGoldenSetsP2);
}

// With fixed characters and plain rebounds the seed draws only the camera's shake on a goal:
// another seed plays the same rally, frame by frame, everywhere else.
TEST(Replay, AnotherSeedShakesTheCameraDifferentlyAndChangesNothingElse) {
  const Replay golden = PlayRally(kSeed);
  const Replay other = PlayRally(kSeed + 1);
  EXPECT_NE(FirstDifference(golden.hashes, other.hashes), -1) << "the goal shakes the camera by a random offset";
  const int parted = FirstDifference(golden.hashesButCamera, other.hashesButCamera);
  EXPECT_EQ(parted, -1) << "the seed reaches play at frame " << parted;
  EXPECT_EQ(other.scoreP1, golden.scoreP1);
  EXPECT_EQ(other.scoreP2, golden.scoreP2);
}

}  // namespace
