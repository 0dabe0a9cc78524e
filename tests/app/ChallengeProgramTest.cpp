// Challenges played through the program: started from stored settings, driven by the
// computer or by a script, each ends by itself, and the level's progress follows its result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

struct Level {
  const char* name;
  int mode, map, character, goal;
  const char* progressKey;
};

const Level kLevels[] = {
    {"Target", 2, 1, 2, 20, "Targets"},
    {"Catch", 3, 3, 1, 20, "Catch"},
    {"Breakout", 4, 3, 2, 1, "Breakout"},
};

std::string LevelArgs(const Level& l, const fs::path& dir, int seed) {
  std::ostringstream a;
  a << "--headless --stats --until-match-end --frames 60000 --seed " << seed << " --data-dir " << dir.string()
    << " --set GameMode=" << l.mode << " --set Opponent=" << l.mode + 1 << " --set CurrentChallengeDifficulty=1"
    << " --set SelectedMap=" << l.map << " --set P1Character=" << l.character << " --set MaxScore=" << l.goal
    << " --scene Map0" << l.map;
  return a.str();
}

class ChallengeProgram : public ::testing::TestWithParam<Level> {
 protected:
  fs::path Dir(const std::string& what) {
    const fs::path d = fs::temp_directory_path() / ("dd-challenge-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
  }
};

// The computer plays the first level: a run that reached the goal opens the next level at
// once, and at its end is won; one that ends short of the goal is lost and opens nothing.
TEST_P(ChallengeProgram, TheComputerPlaysTheLevelToItsEnd) {
  const Level& l = GetParam();
  const fs::path dir = Dir(l.name);
  const program_test::Result r = program_test::RunProgram(LevelArgs(l, dir, 3) + " --ai-p1=hard",
                                                          "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null");
  ASSERT_EQ(r.code, 0) << r.out;
  auto stats = program_test::StatsOf(r.out);
  EXPECT_EQ(stats["goal"], std::to_string(l.goal));
  const int count = std::stoi(stats["score_p1"]);
  const bool reached = count >= l.goal;
  EXPECT_EQ(program_test::StoredValue(dir, l.progressKey), reached ? "2" : "") << r.out;
  EXPECT_EQ(program_test::StoredValue(dir, "GameInProgress"), "0");
  if (stats["frames"] == "60000") {
    // still going after a thousand seconds: only a run that keeps scoring lasts that long
    EXPECT_TRUE(reached) << r.out;
    EXPECT_EQ(stats["winner"], "none");
  } else {
    EXPECT_EQ(stats["winner"], reached ? "p1" : "p2") << r.out;
    // a won challenge leaves the court; a lost one starts over on it
    EXPECT_EQ(stats["scene"] == "Map0" + std::to_string(l.map), !reached) << r.out;
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChallengeProgram, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who never throws loses the target run when the first target's time is up, and the
// court starts over; one straight throw at a target in the middle scores it.
TEST(ChallengeScript, TargetsScoreOnlyWhenHit) {
  const Level& target = kLevels[0];
  const fs::path dir = fs::temp_directory_path() / ("dd-challenge-script-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  const fs::path script = dir / "throw.txt";
  std::ofstream(script) << "30 key ThrowP1 down\n32 key ThrowP1 up\n";
  auto idle = program_test::StatsOf(program_test::RunProgram(LevelArgs(target, dir, 3), "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                                                   "2>/dev/null").out);
  EXPECT_EQ(idle["score_p1"], "0");
  EXPECT_EQ(idle["winner"], "p2");
  EXPECT_EQ(idle["scene"], "Map01");
  // the run ends 3.5 s after the target came, the court reloads 4 s later
  EXPECT_NEAR(std::stoi(idle["frames"]), 7.5 * 60, 30);
  EXPECT_EQ(program_test::StoredValue(dir, "Targets"), "");

  // with this seed the first target stands in the middle of the court
  auto hit = program_test::StatsOf(program_test::RunProgram(LevelArgs(target, dir, 3) + " --input " + script.string(),
                                                  "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null").out);
  EXPECT_EQ(hit["score_p1"], "1");
  EXPECT_EQ(hit["winner"], "p2");
  fs::remove_all(dir);
}

}  // namespace

namespace {

// A breakout wall missing from the content stops the program before any play, naming the file.
TEST(ChallengeContent, AMissingBreakoutWallIsNamedAndExitsTwo) {
  const fs::path dir = fs::temp_directory_path() / ("dd-challenge-content-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  const fs::path content = dir / "content";
  fs::copy(DD_CONTENT_DIR_TEST, content, fs::copy_options::recursive);
  fs::remove(content / "Prefabs" / "Breakout0201.yaml");
  const program_test::Result r = program_test::RunProgram(
      "--headless --frames 60 --data-dir " + dir.string() + " --content " + content.string() +
      " --set GameMode=4 --set Opponent=5 --set CurrentChallengeDifficulty=2 --scene Map06");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("Prefabs/Breakout0201.yaml"), std::string::npos) << r.out;
  // the other levels' walls are there: level 1 plays
  EXPECT_EQ(program_test::RunProgram("--headless --frames 60 --data-dir " + dir.string() + " --content " +
                                     content.string() + " --set CurrentChallengeDifficulty=1 --scene Map03")
                .code,
            0);
  fs::remove_all(dir);
}

}  // namespace

namespace {

// From the challenges menu a tap on the first target level starts it; the computer plays it,
// and a won run comes back to the menu with the second level open (no suggested game between).
TEST(ChallengeFromTheMenu, AWonTargetLevelOpensTheNextOne) {
  const fs::path dir = fs::temp_directory_path() / ("dd-challenge-menu-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  const fs::path script = dir / "tap.txt";
  // the first target level's button, once the menu's entrance is over
  std::ofstream(script) << "70 touch 0 down 140 424\n74 touch 0 up 140 424\n";
  const program_test::Result r = program_test::RunProgram(
      "--headless --stats --until-match-end --frames 40000 --seed 4 --ai-p1=hard --set Ads=0 --scene ChallengesMenu"
      " --data-dir " + dir.string() + " --input " + script.string(),
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null");
  ASSERT_EQ(r.code, 0) << r.out;
  auto stats = program_test::StatsOf(r.out);
  ASSERT_EQ(stats["goal"], "20") << "the tap did not start the first target level: " << r.out;
  const bool won = std::stoi(stats["score_p1"]) >= 20;
  EXPECT_EQ(stats["scene"], won ? "ChallengesMenu" : "Map01") << r.out;
  EXPECT_EQ(program_test::StoredValue(dir, "Targets"), won ? "2" : "");
  fs::remove_all(dir);
}

}  // namespace

namespace {

// With the three rows' first levels cleared, the first tournament opens in the challenges menu:
// a tap on it, a tap on CONFIRM in the character selection, and the computer plays the ladder.
// Only a ladder won to its end raises the tournament's progress.
TEST(ChallengeFromTheMenu, TheFirstTournamentIsPlayedToItsEnd) {
  const fs::path dir = fs::temp_directory_path() / ("dd-tournament-menu-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  const fs::path script = dir / "taps.txt";
  std::ofstream(script) << "70 touch 0 down 73 227\n74 touch 0 up 73 227\n"     // Tournament 01
                        << "260 touch 0 down 272 895\n264 touch 0 up 272 895\n";  // CONFIRM
  const program_test::Result r = program_test::RunProgram(
      "--headless --stats --frames 120000 --seed 1 --ai-p1=hard --set Ads=0 --set Targets=2 --set Catch=2"
      " --set Breakout=2 --scene ChallengesMenu --data-dir " + dir.string() + " --input " + script.string(),
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null");
  ASSERT_EQ(r.code, 0) << r.out;
  auto stats = program_test::StatsOf(r.out);
  const std::string ladder = program_test::StoredValue(dir, "TournamentOpponents");
  ASSERT_EQ(ladder.size(), 3u) << "the taps did not start the first tournament: " << r.out;
  // the tournament is over, won or lost, and the menu it came from is back
  EXPECT_EQ(stats["scene"], "ChallengesMenu") << r.out;
  const bool wonAll = program_test::StoredValue(dir, "TournamentOpponent") == "3" && stats["winner"] == "p1";
  EXPECT_EQ(program_test::StoredValue(dir, "Tournament"), wonAll ? "2" : "") << r.out;
  fs::remove_all(dir);
}

}  // namespace
