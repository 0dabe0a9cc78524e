// The way out of a match: the result report, the scene that follows, and the stand-in
// screens that lead back into a duel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/InputEvent.h"
#include "engine/render/TextLabel.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

std::map<std::string, int> Settings(std::map<std::string, int> extra) {
  std::map<std::string, int> s = {{"MaxScore", 12}, {"MaxSets", 2}, {"P1Character", 1}, {"P2Character", 2},
                                  {"Ads", 0},       {"Opponent", 1}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

game::GameManagerBehavior& Manager(TestGame& game) {
  return *game.Get<game::GameManagerBehavior>("$GameManager");
}

// Gives the match its last set: the side ahead at `p1`:`p2` takes it, and the match check
// 3 s later ends the match when the sets are there.
void DecideLastSet(TestGame& game, int sets1, int sets2, int p1, int p2) {
  game::GameManagerBehavior& gm = Manager(game);
  gm.SetPlayerOne = sets1;
  gm.SetPlayerTwo = sets2;
  gm.ScorePlayerOne = p1;
  gm.ScorePlayerTwo = p2;
  gm.CheckIfSet();
}

struct ResultCase {
  const char* name;
  int sets1, sets2, p1, p2;
  std::string winner, sets_p1, sets_p2;
};

class MatchResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(MatchResult, IsReportedAtTheEndAndTheSceneLeftFiveSecondsLater) {
  const ResultCase& c = GetParam();
  TestGame game(Settings({{"SelectedMap", 3}}));
  game.Load("Map03");
  game.Run(1);
  DecideLastSet(game, c.sets1, c.sets2, c.p1, c.p2);
  engine::RunReport& report = *game.Svc().report;
  game.RunSeconds(3.1);
  ASSERT_TRUE(Manager(game).GameEnded());
  EXPECT_EQ(report.values["winner"], c.winner);
  EXPECT_EQ(report.values["score_p1"], std::to_string(c.p1));
  EXPECT_EQ(report.values["score_p2"], std::to_string(c.p2));
  EXPECT_EQ(report.values["sets_p1"], c.sets_p1);
  EXPECT_EQ(report.values["sets_p2"], c.sets_p2);
  EXPECT_FALSE(report.finished);  // the banners and the result music come first

  game.RunSeconds(5);
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "CharSelScene");
  EXPECT_EQ(game.Store().GetInt("GameInProgress", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchResult,
                         ::testing::Values(ResultCase{"PlayerOneWins", 1, 0, 12, 7, "p1", "2", "0"},
                                           ResultCase{"PlayerTwoWins", 1, 1, 10, 13, "p2", "1", "2"},
                                           ResultCase{"BothTakeTheLastSet", 1, 1, 12, 12, "draw", "2", "2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end of the match on screen: the final score between the banners, read from both
// sides; the winner jumps for joy and the loser slumps, in place, until the court is left.
TEST(MatchEnd, ShowsTheFinalScoreAndTheWinnerCheersWhileTheLoserSlumps) {
  struct Case {
    const char* what;
    int sets1, sets2, p1, p2;
    const char* line;
    const char* winner;  // "" for a draw
  } cases[] = {
      {"player one wins", 1, 0, 12, 7, "SETS 2 - 0   POINTS 12 - 7", "PlayerOne"},
      {"player two wins", 1, 1, 10, 13, "SETS 1 - 2   POINTS 10 - 13", "PlayerTwo"},
      {"a draw", 1, 1, 12, 12, "SETS 2 - 2   POINTS 12 - 12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(Settings({{"SelectedMap", 1}}));
    game.Load("Map01");
    game.Run(1);
    DecideLastSet(game, c.sets1, c.sets2, c.p1, c.p2);
    game.RunSeconds(3.1);
    ASSERT_TRUE(Manager(game).GameEnded());
    engine::SceneObject* board = game.Find("CelebrationScore");
    ASSERT_NE(board, nullptr) << "the final score comes with the banners";
    EXPECT_LT(board->LocalScale().x, 0.5f) << "it waits for the banners to slide in";
    game.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(board->LocalScale().x, 1);
    ASSERT_EQ(board->ChildCount(), 2u);
    float turns[2];
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(board->Child(i)->Get<engine::TextLabel>()->Text, c.line);
      turns[i] = board->Child(i)->LocalEuler().z;
    }
    EXPECT_FLOAT_EQ(std::abs(turns[0] - turns[1]), 180) << "one line for each end of the screen";

    // the winner's loop goes on; the loser sinks and stays down
    std::vector<float> winnerScales;
    engine::SceneObject* one = game.Find("PlayerOne");
    engine::SceneObject* two = game.Find("PlayerTwo");
    for (int frame = 0; frame < 120; ++frame) {
      game.Run(1);
      for (engine::SceneObject* o : {one, two}) {
        const bool won = o->Name() == c.winner;
        EXPECT_EQ(o->Get<engine::Animator>()->CurrentState(), won ? "Victory" : "Defeat");
        if (won) winnerScales.push_back(o->LocalScale().x);
      }
    }
    for (engine::SceneObject* o : {one, two}) {
      if (o->Name() != c.winner) {
        EXPECT_LT(o->LocalScale().y, 0.9f) << o->Name() << " slumps";
      }
    }
    if (*c.winner) {
      auto [low, high] = std::minmax_element(winnerScales.begin(), winnerScales.end());
      EXPECT_GT(*high, 1.2f) << "the winner jumps";
      EXPECT_LT(*low, 1.05f) << "and lands, again and again";
    }
    game.RunSeconds(1.2);
    EXPECT_NE(game.Find("CelebrationScore"), nullptr) << "the score stays up until the court is left";
  }
}

// A set that does not end the match: the cheer and the slump are undone before the next serve.
TEST(MatchEnd, APlayedSetLeavesTheCharactersUprightForTheNextServe) {
  TestGame game(Settings({{"SelectedMap", 1}}));
  game.Load("Map01");
  game.Run(1);
  DecideLastSet(game, 0, 0, 12, 3);
  game.RunSeconds(1.0);
  EXPECT_NE(game.Find("PlayerTwo")->LocalScale().y, 1) << "player two slumps at the set's end";
  game.RunSeconds(2.2);
  ASSERT_FALSE(Manager(game).GameEnded());
  EXPECT_EQ(game.Find("CelebrationScore"), nullptr) << "no final score before the match is over";
  for (const char* name : {"PlayerOne", "PlayerTwo"}) {
    const engine::Vec3 s = game.Find(name)->LocalScale();
    EXPECT_FLOAT_EQ(s.x, 1) << name;
    EXPECT_FLOAT_EQ(s.y, 1) << name;
  }
}

struct NextSceneCase {
  const char* name;
  std::map<std::string, int> settings;
  bool winMatchFirst;  // play the match to a player-one win before leaving
  std::string next;    // the scene that follows; empty: it is missing, a content fault
};

class NextScene : public ::testing::TestWithParam<NextSceneCase> {};

TEST_P(NextScene, FollowsTheModeTheAdsOptionAndTheLadder) {
  const NextSceneCase& c = GetParam();
  std::map<std::string, int> settings = c.settings;
  settings["SelectedMap"] = 2;
  TestGame game(Settings(settings));
  // a ladder the tournament cases can come back to
  for (auto [key, value] : {std::pair{"TournamentOpponents", "234"}, {"TournamentMaps", "123"},
                            {"TournamentDifficulties", "001"}})
    game.Store().SetString(key, value);
  game.Load("Map02");
  game.Run(1);
  if (c.winMatchFirst) {
    DecideLastSet(game, 1, 0, 12, 0);
    game.RunSeconds(3.1);
    ASSERT_TRUE(Manager(game).IsWinner());
  }
  if (c.next.empty()) {
    // a court that cannot be left would keep a run waiting for ever: the missing scene is
    // reported as the content's fault
    try {
      Manager(game).EndGame();
      ADD_FAILURE() << "a missing next scene went unreported";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("TournamentMatch"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(game.Svc().report->finished);
    return;
  }
  Manager(game).EndGame();
  game.Run(2);
  EXPECT_EQ(game.Scene().ActiveSceneName(), c.next);
  EXPECT_TRUE(game.Svc().report->finished);
  EXPECT_EQ(game.logLines, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextScene,
    ::testing::Values(
        NextSceneCase{"DuelWithAds", {{"Ads", 1}}, false, "AdScene"},
        NextSceneCase{"Duel", {}, false, "CharSelScene"},
        NextSceneCase{"TargetChallenge", {{"GameMode", 2}, {"Opponent", 3}}, false, "ChallengesMenu"},
        NextSceneCase{"BreakoutWithAds", {{"GameMode", 4}, {"Opponent", 5}, {"Ads", 1}}, false, "AdScene"},
        NextSceneCase{"TournamentLost", {{"GameMode", 1}, {"TournamentOpponent", 0}, {"NbOpponents", 3}}, false,
                      "ChallengesMenu"},
        NextSceneCase{"TournamentWonOpponentsLeft",
                      {{"GameMode", 1}, {"TournamentOpponent", 1}, {"NbOpponents", 3}},
                      true,
                      "TournamentMatch"},
        NextSceneCase{"TournamentWonLadderDone",
                      {{"GameMode", 1}, {"TournamentOpponent", 3}, {"NbOpponents", 3}, {"Ads", 1}},
                      true,
                      "AdScene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tournament, WonMatchMovesUpTheLadderAndTheLastOneRaisesTheLevelOnce) {
  struct Case {
    int opponent, nbOpponents, difficulty, tournament;
    int opponentAfter, tournamentAfter;
  };
  for (const Case& c : {Case{1, 3, 1, 0, 2, 0}, Case{3, 3, 1, 1, 3, 2}, Case{3, 3, 0, 2, 3, 2}}) {
    SCOPED_TRACE("opponent " + std::to_string(c.opponent) + " difficulty " + std::to_string(c.difficulty));
    TestGame game(Settings({{"GameMode", 1},
                            {"TournamentOpponent", c.opponent},
                            {"NbOpponents", c.nbOpponents},
                            {"CurrentChallengeDifficulty", c.difficulty},
                            {"Tournament", c.tournament}}));
    for (auto [key, value] : {std::pair{"TournamentOpponents", "234"}, {"TournamentMaps", "123"},
                              {"TournamentDifficulties", "001"}})
      game.Store().SetString(key, value);
    game.Load("Map01");
    game.Run(1);
    DecideLastSet(game, 1, 0, 12, 3);
    game.RunSeconds(8.2);
    // a duel still to come shows the ladder again, the last one leaves it
    EXPECT_EQ(game.Scene().ActiveSceneName() == "TournamentMatch", c.opponentAfter != c.opponent);
    EXPECT_EQ(game.Store().GetInt("TournamentOpponent", -1), c.opponentAfter);
    EXPECT_EQ(game.Store().GetInt("Tournament", -1), c.tournamentAfter);
  }
}

}  // namespace
