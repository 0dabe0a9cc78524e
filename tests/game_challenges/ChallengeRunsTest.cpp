// Whole challenge runs with the computer as player one: none may stall. With the top goals
// turned walls, a disc could once bounce up and down between them and a raised middle wall
// for ever, and the run never ended.
#include <gtest/gtest.h>

#include <string>

#include "../support/ChallengeRun.h"
#include "engine/runtime/Version.h"

namespace {

TEST(ChallengeRuns, CatchingBetweenMiddleWallsEndsOrGoesOn) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    testing_support::ChallengeRunSetup s;
    s.seed = seed;
    s.challenge = testing_support::StockChallenge(3, 2);  // the court with the middle walls
    s.computer = 2;
    s.countCap = 40;
    s.frameBound = 60L * 60 * 10;
    const auto r = testing_support::PlayChallengeRun(s, engine::BuiltInContentDir());
    // either the run ended, or the count kept rising to the cap: the launcher never waits on
    // a disc that cannot be caught or lost
    EXPECT_TRUE(r.ended || r.count >= s.countCap) << "seed " << seed << ": count " << r.count << " after " << r.frames;
    for (const std::string& line : r.log) EXPECT_EQ(line.rfind("settings: ", 0), 0u) << line;
  }
}

}  // namespace
