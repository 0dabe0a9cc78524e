// Stored settings a challenge cannot use: each falls back to something playable with one log
// line, and the progress written is that of the level really played.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/TestGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/TextLabel.h"
#include "game/court/AI.h"
#include "game/match/GameManagerBehavior.h"

namespace {

using testing_support::TestGame;

struct BadSetting {
  const char* name;
  std::map<std::string, int> stored;
  const char* logged;     // the log line names this
  const char* court;      // what must stand on the court after the start
  const char* absent;     // and what must not
  int breakoutAfter;      // "CurrentBreakout" after the first wall (0: not a breakout)
};

const BadSetting kBad[] = {
    {"LevelZero", {{"GameMode", 2}, {"Opponent", 3}, {"CurrentChallengeDifficulty", 0}}, "CurrentChallengeDifficulty", "Target", "TargetWallDouble", 0},
    {"LevelFour", {{"GameMode", 2}, {"Opponent", 3}, {"CurrentChallengeDifficulty", 4}}, "CurrentChallengeDifficulty", "Target", "TargetWall", 0},
    {"LevelBelowZero", {{"GameMode", 4}, {"Opponent", 5}, {"CurrentChallengeDifficulty", -1}}, "CurrentChallengeDifficulty", "Breakout", "PlayerTwo", 2},
    {"WallZero", {{"GameMode", 4}, {"Opponent", 5}, {"CurrentChallengeDifficulty", 2}, {"CurrentBreakout", 0}}, "CurrentBreakout", "Breakout", "PlayerTwo", 2},
    {"WallNine", {{"GameMode", 4}, {"Opponent", 5}, {"CurrentChallengeDifficulty", 2}, {"CurrentBreakout", 9}}, "CurrentBreakout", "Breakout", "PlayerTwo", 2},
    {"ChallengeWithADuelOpponent", {{"GameMode", 3}, {"Opponent", 1}}, "does not fit", "Launcher", "PlayerTwo", 0},
    {"DuelWithAChallengeOpponent", {{"GameMode", 0}, {"Opponent", 4}}, "does not fit", "PlayerTwo", "Launcher", 0},
    {"NoGoal", {{"GameMode", 2}, {"Opponent", 3}, {"MaxScore", 0}}, "MaxScore", "Target", "PlayerTwo", 0},
};

class ChallengeSettings : public ::testing::TestWithParam<BadSetting> {};

TEST_P(ChallengeSettings, FallBackWithOneLogLine) {
  const BadSetting& c = GetParam();
  TestGame game(c.stored);
  game.Load(c.stored.at("GameMode") == 0 ? "Map01" : "Map03");
  game.Run(30);
  int named = 0;
  for (const std::string& line : game.logLines) named += line.find(c.logged) != std::string::npos;
  EXPECT_EQ(named, 1) << ::testing::PrintToString(game.logLines);
  EXPECT_NE(game.Find(c.court), nullptr);
  EXPECT_EQ(game.Find(c.absent), nullptr);
  if (c.breakoutAfter) {
    EXPECT_EQ(game.Store().GetInt("CurrentBreakout", 0), c.breakoutAfter);
  }
  if (std::string(c.name) == "DuelWithAChallengeOpponent") {
    EXPECT_TRUE(game.Get<game::AI>("PlayerTwo")->Enabled());
  }
  if (std::string(c.name) == "NoGoal") {
    EXPECT_EQ(game.Get<engine::TextLabel>("NoPlayerBannerRules")->Text, "Goal :\n0/12");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeSettings, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// A level stored out of range is played as level 1, and reaching its goal opens level 2: never
// a level beyond the three.
TEST(ChallengeSettings, ProgressFollowsTheLevelPlayedNotTheStoredValue) {
  for (int stored : {0, 4, 9}) {
    TestGame game({{"GameMode", 2}, {"Opponent", 3}, {"CurrentChallengeDifficulty", stored}, {"MaxScore", 3}});
    game.Load("Map01");
    game.Run(2);
    auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
    gm->SetChallengeScoreCount(3);
    gm->UpdateChallengeProgression();
    EXPECT_EQ(game.Store().GetInt("Targets", 0), 2) << "stored level " << stored;
  }
}

}  // namespace

namespace {

// Two ends in one moment (a target running out while a disc enters a goal) end the run once:
// the first decides, the second changes nothing.
TEST(ChallengeEnd, ASecondEndChangesNothing) {
  for (const bool firstWins : {true, false}) {
    TestGame game({{"GameMode", 2}, {"Opponent", 3}, {"MaxScore", 5}});
    game.Load("Map01");
    game.Run(2);
    auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
    gm->SetChallengeScoreCount(firstWins ? 5 : 2);
    gm->NewBallChallenge(true);
    gm->SetChallengeScoreCount(firstWins ? 2 : 5);
    gm->NewBallChallenge(true);
    EXPECT_TRUE(gm->GameEnded());
    EXPECT_EQ(gm->IsWinner(), firstWins);
    // only the first end's banner comes up
    game.Run(1);
    EXPECT_EQ(game.Get<engine::Animator>("Winner")->CurrentState() == "DisplayFromBottom", firstWins);
    EXPECT_EQ(game.Get<engine::Animator>("Loser")->CurrentState() == "DisplayFromBottom", !firstWins);
    // a lost run starts over once, 4 s on; a won one leaves the court 5 s on
    game.RunSeconds(4.2);
    EXPECT_EQ(game.Find("$GameManager")->Get<game::GameManagerBehavior>()->GameEnded(), firstWins);
  }
}

}  // namespace

namespace {

// The catch run opens with its first launch half a second in; until then the banner and the
// run report say nothing is caught yet, never a count below zero.
TEST(ChallengeBanner, ShowsNoCountBelowZeroBeforeTheFirstLaunch) {
  TestGame game({{"GameMode", 3}, {"Opponent", 4}, {"MaxScore", 20}});
  game.Load("Map03");
  game.Run(10);
  EXPECT_EQ(game.Get<engine::TextLabel>("NoPlayerBannerRules")->Text, "Goal :\n0/20");
  EXPECT_EQ(game.Get<game::GameManagerBehavior>("$GameManager")->ChallengeScoreCount(), -1);
}

}  // namespace
