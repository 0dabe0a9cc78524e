// A whole tournament through the program: from the ladder's first visit the computer plays
// player one's duels one after the other until the ladder is won or a duel is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

const char* kEnv = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

class TournamentProgram : public ::testing::TestWithParam<int> {};

// Level 1, three duels of one 3-point set. Every duel is played on the ladder's court against
// its opponent at its difficulty; only a ladder won to its end raises the tournament progress.
TEST_P(TournamentProgram, TheComputerPlaysTheLadderToItsEnd) {
  const int seed = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("dd-tournament-" + std::to_string(seed) + "-" +
                                                    std::to_string(::getpid()));
  fs::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ostringstream args;
  args << "--headless --stats --frames 40000 --seed " << seed << " --data-dir " << dir.string()
       << " --set GameMode=1 --set Opponent=1 --set CurrentChallengeDifficulty=1 --set NbOpponents=3"
       << " --set TournamentOpponent=0 --set MaxScore=3 --set MaxSets=1 --set TournamentDifficulties='\"001\"'"
       << " --set P1Character=2 --scene TournamentMatch --ai-p1=hard";
  const program_test::Result r = program_test::RunProgram(args.str(), kEnv, "2>/dev/null");
  ASSERT_EQ(r.code, 0) << r.out;
  auto stats = program_test::StatsOf(r.out);

  const std::string opponents = program_test::StoredValue(dir, "TournamentOpponents");
  const std::string maps = program_test::StoredValue(dir, "TournamentMaps");
  ASSERT_EQ(opponents.size(), 3u);
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(opponents.find('2'), std::string::npos) << opponents;
  const int reached = std::stoi(program_test::StoredValue(dir, "TournamentOpponent"));
  ASSERT_GE(reached, 1);
  ASSERT_LE(reached, 3);
  // the last duel played is the one the ladder handed on
  const size_t i = static_cast<size_t>(reached - 1);
  EXPECT_EQ(program_test::StoredValue(dir, "P2Character"), opponents.substr(i, 1));
  EXPECT_EQ(program_test::StoredValue(dir, "SelectedMap"), maps.substr(i, 1));
  EXPECT_EQ(program_test::StoredValue(dir, "Difficulty"), std::string("001").substr(i, 1));
  EXPECT_EQ(program_test::StoredValue(dir, "GameInProgress"), "0");
  // whatever the result, the ladder is left behind
  EXPECT_EQ(stats["scene"], "AdScene") << r.out;

  const bool wonAll = reached == 3 && stats["winner"] == "p1";
  EXPECT_EQ(program_test::StoredValue(dir, "Tournament"), wonAll ? "2" : "") << r.out;
  EXPECT_TRUE(wonAll || stats["winner"] != "p1") << "a won duel with opponents left goes back to the ladder";
  EXPECT_TRUE(seed != 1 || wonAll) << "with this seed the computer wins the whole ladder: " << r.out;
  fs::remove_all(dir);
}

// seed 1 wins all three duels, seed 2 loses the second
INSTANTIATE_TEST_SUITE_P(Seeds, TournamentProgram, ::testing::Values(1, 2));

}  // namespace
