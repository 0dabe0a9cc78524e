// A computer match killed at random moments and resumed each time: what is saved at every
// kill is a match the rules could be in, and the resumed match first settles what that
// saved score already decides.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "ProgramRunner.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxScore = 3;
constexpr int kMaxSets = 2;
constexpr int kBiggestPoint = 5;

struct Saved {
  bool inProgress;
  int score1, score2, sets1, sets2;
  std::string server;
};

Saved Read(const fs::path& dataDir) {
  auto store = engine::SettingsStore::Open((dataDir / "settings.db").string(), [](const std::string&) {});
  return {store->GetInt("GameInProgress", 0) == 1,       store->GetInt("GameInProgressScoreP1", 0),
          store->GetInt("GameInProgressScoreP2", 0),     store->GetInt("GameInProgressSetP1", 0),
          store->GetInt("GameInProgressSetP2", 0),       store->GetString("GameInProgressServingPlayerName", "")};
}

std::string Describe(const Saved& s) {
  return std::to_string(s.score1) + ":" + std::to_string(s.score2) + " sets " + std::to_string(s.sets1) + ":" +
         std::to_string(s.sets2) + " server '" + s.server + "'";
}

// What the set check makes of a saved score.
Saved Settled(Saved s) {
  if (std::max(s.score1, s.score2) < kMaxScore) return s;
  if (s.score1 >= s.score2) ++s.sets1;
  if (s.score2 >= s.score1) ++s.sets2;
  s.score1 = s.score2 = 0;
  return s;
}

std::string MatchArgs(const fs::path& dataDir, int seed) {
  return "--headless --scene Map01 --seed " + std::to_string(seed) + " --ai-p1=hard --set Opponent=1 --set Difficulty=2" +
         " --set MaxScore=" + std::to_string(kMaxScore) + " --set MaxSets=" + std::to_string(kMaxSets) +
         " --data-dir " + dataDir.string();
}

// Forgets the saved match and settings but keeps the picture cache, so that runs start warm.
void ForgetStore(const fs::path& dataDir) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(dataDir / ("settings.db" + std::string(suffix)));
}

// What is saved once a new match has run `frames` frames and stopped: the exit waits for the
// store's queued writes, so this is what a kill just after that frame would leave at most.
Saved StoppedAt(const fs::path& dataDir, int seed, int frames) {
  ForgetStore(dataDir);
  const program_test::Result r = program_test::RunProgram(MatchArgs(dataDir, seed) + " --frames " + std::to_string(frames));
  EXPECT_EQ(r.code, 0) << r.out;
  return Read(dataDir);
}

}  // namespace

// The moment that used to go wrong: the point that reaches the mark is saved at once and
// the set check follows seconds later. A match stopped in between, then resumed, must go
// on exactly as the uninterrupted one: the same set to the same side, the same server.
TEST(KilledMatch, AStopRightAfterASetsLastPointResumesIntoTheSameSet) {
  const fs::path dir = fs::temp_directory_path() / ("dd-set-stop-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  const int seed = 7;
  auto pastFirstSetPoint = [](const Saved& s) {
    return std::max(s.score1, s.score2) >= kMaxScore || s.sets1 + s.sets2 > 0;
  };
  // the first frame at which a set's last point is saved
  int lo = 1, hi = 20000;
  ASSERT_TRUE(pastFirstSetPoint(StoppedAt(dir, seed, hi)));
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (pastFirstSetPoint(StoppedAt(dir, seed, mid)) ? hi : lo) = mid;
  }
  const Saved atPoint = StoppedAt(dir, seed, hi + 1);
  ASSERT_GE(std::max(atPoint.score1, atPoint.score2), kMaxScore) << Describe(atPoint);
  ASSERT_EQ(atPoint.sets1 + atPoint.sets2, 0) << "stopped before the set check";

  const program_test::Result resumed = program_test::RunProgram(MatchArgs(dir, seed) + " --frames 250");
  ASSERT_EQ(resumed.code, 0) << resumed.out;
  const Saved afterResume = Read(dir);
  const Saved uninterrupted = StoppedAt(dir, seed, hi + 1 + 200);  // past its set check, before its next serve
  EXPECT_EQ(Describe(afterResume), Describe(uninterrupted)) << "the uninterrupted match after its set check";
  EXPECT_EQ(Describe(Settled(atPoint)), Describe(uninterrupted));
  fs::remove_all(dir);
}

// Four matches, each killed up to ten times, side by side.
class KilledMatches : public ::testing::TestWithParam<int> {};

TEST_P(KilledMatches, EveryKillLeavesAMatchTheRulesCouldBeInAndTheResumeSettlesIt) {
  const int chain = GetParam();
  const fs::path dir =
      fs::temp_directory_path() / ("dd-killed-" + std::to_string(getpid()) + "-" + std::to_string(chain));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::mt19937 random(11 + static_cast<unsigned>(chain));
  // kills land in the first half of a match's run time (matches of other seeds may be shorter),
  // however fast this machine plays one
  const auto before = std::chrono::steady_clock::now();
  ASSERT_EQ(program_test::RunProgram(MatchArgs(dir, 100 + 10 * chain) + " --frames 100000000 --until-match-end").code, 0);
  const int wholeMatchMs = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count());
  ForgetStore(dir);
  bool started = false, ended = false;
  int kills = 0;
  for (int round = 0; round < 10 && !ended; ++round) {
    const int seed = 100 + 10 * chain + round;
    program_test::Child child =
        program_test::StartProgram(MatchArgs(dir, seed) + " --frames 100000000 --until-match-end");
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, std::max(40, wholeMatchMs / 2))(random)));
    kill(child.pid, SIGKILL);
    const program_test::Result r = program_test::WaitProgram(child, 30);
    if (r.code == 0) {
      ended = true;  // the match ended and left its court before the kill
      break;
    }
    ASSERT_EQ(r.code, -SIGKILL) << r.out;
    ++kills;

    const Saved saved = Read(dir);
    SCOPED_TRACE("round " + std::to_string(round) + ", saved " + Describe(saved));
    if (!saved.inProgress) {
      if (started) ended = true;  // killed after the match had ended
      continue;
    }
    started = true;
    EXPECT_LE(std::max(saved.score1, saved.score2), kMaxScore - 1 + kBiggestPoint) << "no play past a set's end";
    EXPECT_LE(std::max(saved.sets1, saved.sets2), kMaxSets);
    EXPECT_TRUE(saved.server == "PlayerOne" || saved.server == "PlayerTwo");

    // Resumed, the set check runs 4 s in; no point can end before the serve that follows.
    const program_test::Result resumed = program_test::RunProgram(MatchArgs(dir, seed) + " --frames 250");
    ASSERT_EQ(resumed.code, 0) << resumed.out;
    EXPECT_EQ(Describe(Read(dir)), Describe(Settled(saved))) << "the resumed match settles what its saved score decides";
  }
  fs::remove_all(dir);
  EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, KilledMatches, ::testing::Range(0, 4));
