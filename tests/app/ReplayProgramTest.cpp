// The program records what it plays: a headless run driven by a script writes the input it
// saw, and playing that recording ends the match the same way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/control/KeyBindings.h"
#include "engine/input/InputScript.h"
#include "ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

using program_test::Result;

// Standard output only: the log goes to standard error and is dropped.
Result RunPlayer(const std::string& args) {
  return program_test::RunProgram(args, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null");
}

// The key=value pairs of the stats line.
// A script file's events in their written form; throws InputError for a bad script.
std::vector<std::string> ScriptLines(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<std::string> out;
  for (const engine::ScriptLine& l :
       engine::ParseInputScript(text.str(), game::KeyBindings().ButtonNames(), path))
    out.push_back(engine::FormatInputScriptLine(l.frame, l.event));
  return out;
}

class ReplayProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dd-replay-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* data : {"a", "b", "ai"}) std::filesystem::create_directories(dir_ / data);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A one-set match to 6 with the rally's players: player two's second goal (3-6) wins the set,
// and the match is decided inside the run.
TEST_F(ReplayProgram, ARecordedRunPlaysBackToTheSameResult) {
  const std::string rally = std::string(DD_TEST_FIXTURES) + "/replay/rally.script";
  const std::string recorded = (dir_ / "out.script").string();
  const std::string common =
      " --headless --stats --seed 5 --frames 1300 --scene Map01 --set Opponent=0 --set P1Character=1"
      " --set P2Character=2 --set Bounce=0 --set MaxScore=6 --set MaxSets=1";
  Result first = RunPlayer(common + " --data-dir " + (dir_ / "a").string() + " --input " + rally + " --record " + recorded);
  ASSERT_EQ(first.code, 0) << first.out;
  Result again = RunPlayer(common + " --data-dir " + (dir_ / "b").string() + " --input " + recorded);
  ASSERT_EQ(again.code, 0) << again.out;

  auto a = program_test::StatsOf(first.out), b = program_test::StatsOf(again.out);
  EXPECT_EQ(a["winner"], "p2") << first.out;  // else the comparison below proves little
  for (const char* key : {"frames", "game_time", "score_p1", "score_p2", "sets_p1", "sets_p2", "winner"}) {
    ASSERT_TRUE(a.count(key)) << key << " missing in " << first.out;
    EXPECT_EQ(a[key], b[key]) << key;
  }
  EXPECT_EQ(a["frames"], "1300");

  // the recording is a valid script with the very events that were played, frame by frame
  std::vector<std::string> played, written;
  ASSERT_NO_THROW(played = ScriptLines(rally));
  ASSERT_NO_THROW(written = ScriptLines(recorded));
  EXPECT_EQ(written, played);
}

}  // namespace

namespace {

// Two computer players, player one's at its own level, play a short match to its end; the run
// stops there, long before its bound on frames, and says who won.
TEST_F(ReplayProgram, ComputerAgainstComputerPlaysToTheMatchEnd) {
  const std::string args =
      " --headless --stats --seed 4 --frames 60000 --until-match-end --scene Map01 --set Opponent=1 --set Difficulty=2"
      " --set MaxScore=3 --set MaxSets=1 --set Ads=0 --ai-p1=easy --data-dir " + (dir_ / "ai").string();
  Result run = RunPlayer(args);
  ASSERT_EQ(run.code, 0) << run.out;
  auto s = program_test::StatsOf(run.out);
  EXPECT_TRUE(s["winner"] == "p1" || s["winner"] == "p2") << run.out;
  EXPECT_EQ(s["scene"], "CharSelScene") << "the match left its court";
  EXPECT_LT(std::stol(s["frames"]), 60000);
  EXPECT_EQ(s[s["winner"] == "p1" ? "sets_p1" : "sets_p2"], "1");
}

}  // namespace
