// The match's timed flow: resuming a saved match, serving, counting a point, and the
// number format of the panels.
#include <gtest/gtest.h>

#include <string>

#include "MatchTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/court/BallBehavior.h"
#include "game/court/GoalBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"

using match_test::NumberText;
using match_test::RunUntil;
using testing_support::TestGame;

namespace {

std::string State(TestGame& game, const std::string& name) {
  auto* a = game.Get<engine::Animator>(name);
  return a ? a->CurrentState() : "<none>";
}

// Counts by tag rather than by name, so an extra disc shows up whatever it is called.
size_t Discs(TestGame& game) { return game.Scene().FindAllWithTag("Disc").size(); }

TEST(ResumedMatch, RestoresCountsThenShowsSetsScoresAndServesOnSchedule) {
  TestGame game({{"Opponent", 0},
                 {"GameInProgress", 1},
                 {"GameInProgressScoreP1", 7},
                 {"GameInProgressScoreP2", 5},
                 {"GameInProgressSetP1", 1},
                 {"GameInProgressSetP2", 0},
                 {"GameInProgressFrozenGoal2P1", 1}},
                {{"GameInProgressServingPlayerName", "PlayerTwo"}});
  game.Load("Map01");
  game.Run(2);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  EXPECT_EQ(gm->ScorePlayerOne, 7);
  EXPECT_EQ(gm->ScorePlayerTwo, 5);
  EXPECT_EQ(gm->SetPlayerOne, 1);
  EXPECT_EQ(Discs(game), 0u) << "no disc yet: the saved counts are shown first";
  EXPECT_EQ(State(game, "SetP1"), "DisplayScore01");
  EXPECT_EQ(State(game, "SetP2"), "DisplayScore02");
  EXPECT_EQ(State(game, "ScoreP1"), "StartingState");

  RunUntil(game, 0.8);
  // Each panel carries both counts: the "-1" number is player one's and "-2" player two's, so the
  // saved sets 1 and 0 can be read from either side's panel.
  EXPECT_EQ(NumberText(game, "SetP1-1"), "1");
  EXPECT_EQ(NumberText(game, "SetP2-2"), "0");

  RunUntil(game, 1.7);
  EXPECT_EQ(State(game, "ScoreP1"), "StartingState");
  RunUntil(game, 1.8);
  EXPECT_EQ(State(game, "ScoreP1"), "DisplayScore01");
  EXPECT_EQ(State(game, "ScoreP2"), "DisplayScore02");
  RunUntil(game, 2.55);
  EXPECT_EQ(NumberText(game, "ScoreP1-1"), "7");
  EXPECT_EQ(NumberText(game, "ScoreP1-2"), "5");
  EXPECT_EQ(NumberText(game, "ScoreP2-1", 1), "H");  // 7 in the second character range
  EXPECT_NEAR(game.Find("ScoreP1-2")->Position().x, 0.78f, 1e-4);

  RunUntil(game, 3.5);
  EXPECT_EQ(game.Find("GoalBot02")->Tag(), "Goal");
  RunUntil(game, 3.9);
  // GameInProgressFrozenGoal2P1 is the second goal of the bottom row. Both the tag and IsFrozen
  // have to change, while its neighbour GoalBot01 must stay a plain goal.
  EXPECT_EQ(game.Find("GoalBot02")->Tag(), "FrozenWall");
  EXPECT_TRUE(game.Get<game::GoalBehavior>("GoalBot02")->IsFrozen);
  EXPECT_EQ(game.Find("GoalBot01")->Tag(), "Goal");
  EXPECT_EQ(Discs(game), 0u);

  RunUntil(game, 4.05);
  ASSERT_EQ(Discs(game), 1u);
  // The serve follows the saved name, not a default: the fallback would be player one, as the next
  // test shows.
  EXPECT_EQ(game.Get<game::BallBehavior>("Ball")->CurrentPlayer, game::CurrentPlayer::PlayerTwo);
  EXPECT_TRUE(game.Get<game::PlayerBehavior>("PlayerTwo")->IsEngaging);
}

// Opponent 2 is the training wall, so no PlayerTwo object exists to take the serve that the save
// names. The disc must still appear, in player one's hands, or the match could not go on.
TEST(ResumedMatch, SavedServerThatIsNotOnTheCourtFallsBackToPlayerOne) {
  TestGame game({{"Opponent", 2}, {"GameInProgress", 1}}, {{"GameInProgressServingPlayerName", "PlayerTwo"}});
  game.Load("Map01");
  RunUntil(game, 4.1);
  ASSERT_EQ(Discs(game), 1u);
  EXPECT_EQ(game.Get<game::BallBehavior>("Ball")->CurrentPlayer, game::CurrentPlayer::PlayerOne);
}

// One saved match and what it has to become: p1 and p2 are the saved points, sets1 and sets2 the
// saved sets.
struct ResumeCase {
  const char* what;
  int p1, p2, sets1, sets2;
  int sets1After, sets2After;  // once the resumed match has settled what its saved score decides
  const char* winner;          // "" while the match goes on
};

// A match can be saved between a set's last point and its set check (a kill in those
// seconds): resumed, it settles that set before anything else is played.
TEST(ResumedMatch, SettlesTheSetItsSavedScoreDecidesBeforePlayGoesOn) {
  // With MaxScore 12 and MaxSets 2, 12:9 gives player one a set, and 9:13 turns 1:1 into 1:2,
  // which ends the match. At 12:12 both sides get a set, so 0:1 becomes 1:2 and player two wins.
  // 11:9 changes nothing, and 2:0 in sets is already over without another point.
  const ResumeCase cases[] = {
      {"a winning score not yet counted as a set", 12, 9, 0, 0, 1, 0, ""},
      {"the set that wins the match", 9, 13, 1, 1, 1, 2, "p2"},
      {"level past the mark: a set each", 12, 12, 0, 1, 1, 2, "p2"},
      {"short of the mark: nothing to settle", 11, 9, 1, 0, 1, 0, ""},
      {"sets that already decide the match", 0, 0, 2, 0, 2, 0, "p1"},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game({{"Opponent", 0},
                   {"MaxScore", 12},
                   {"MaxSets", 2},
                   {"GameInProgress", 1},
                   {"GameInProgressScoreP1", c.p1},
                   {"GameInProgressScoreP2", c.p2},
                   {"GameInProgressSetP1", c.sets1},
                   {"GameInProgressSetP2", c.sets2}},
                  {{"GameInProgressServingPlayerName", "PlayerTwo"}});
    game.Load("Map01");
    game.Run(2);
    // Held by reference, so the winner looked up further down is the one written while the match
    // ran on, not a copy from this moment.
    auto& report = game.E().Report().values;
    EXPECT_EQ(report["score_p1"], std::to_string(c.p1)) << "the run report starts from the saved counts";
    EXPECT_EQ(report["sets_p2"], std::to_string(c.sets2));

    // Late enough for the set check, the start of the next set and its serve; an unsettled match
    // serves at about 4 s already.
    RunUntil(game, 7.2);
    auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
    EXPECT_EQ(gm->SetPlayerOne, c.sets1After);
    EXPECT_EQ(gm->SetPlayerTwo, c.sets2After);
    // The default of -1 can't be mistaken for a saved count, so a missing key fails even where 0
    // sets are expected.
    EXPECT_EQ(game.Store().GetInt("GameInProgressSetP1", -1), c.sets1After) << "the settled sets are saved";
    EXPECT_EQ(game.Store().GetInt("GameInProgressSetP2", -1), c.sets2After);
    // Only a changed set count resets the points. The 11:9 case keeps its score, so it must not be
    // held to 0 : 0.
    const bool settled = c.sets1After != c.sets1 || c.sets2After != c.sets2;
    if (settled) {
      EXPECT_EQ(gm->ScorePlayerOne + gm->ScorePlayerTwo, 0) << "the next set starts at 0 : 0";
    }
    EXPECT_EQ(gm->GameEnded(), c.winner[0] != '\0');
    if (c.winner[0] != '\0') {
      EXPECT_EQ(report["winner"], c.winner);
      EXPECT_EQ(Discs(game), 0u) << "no serve after the match is decided";
    } else {
      EXPECT_EQ(Discs(game), 1u) << "play goes on with one served disc";
      // The saved server keeps the serve whether or not a set was settled first.
      EXPECT_EQ(game.Get<game::BallBehavior>("Ball")->CurrentPlayer, game::CurrentPlayer::PlayerTwo);
    }
  }
}

// No frame runs between the two calls, so the second one can't rely on an update to clear up after
// the first. Two discs in play would both be able to score.
TEST(Serve, PlaceBallTwiceMakesOneDisc) {
  TestGame game;
  game.Load("Map01");
  game.Run(2);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  gm->PlaceBall();
  gm->PlaceBall();
  game.Run(1);
  EXPECT_EQ(Discs(game), 1u);
}

// The disc is put beyond the top edge by hand instead of being thrown, which makes the moment of
// the point exact. Player one gets 2 points, and player two, who lost the point, receives the next
// disc.
TEST(Serve, DiscLeavingTheCourtScoresForTheOtherSideWhoThenIsServed) {
  TestGame game({{"Opponent", 0}, {"MaxScore", 12}});
  game.Load("Map01");
  game.Run(2);
  engine::SceneObject* disc = game.Find("Ball");
  ASSERT_NE(disc, nullptr);
  auto* ball = disc->Get<game::BallBehavior>();
  ball->CurrentPlayer = game::CurrentPlayer::None;  // thrown by player two, gone over the top
  ball->IsThrownBy = game::CurrentPlayer::PlayerTwo;
  disc->SetPosition({0, 5.2f, 0});
  // Taken before the point is counted, so the times below run from the moment the disc left: the
  // panel shows the new score by 1.4 s and the next disc is there by 3.1 s.
  const double t0 = game.Time();
  game.Run(2);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  EXPECT_EQ(gm->ScorePlayerOne, 2);
  // Two frames after the point the score is already stored, long before the panel has shown it, so
  // quitting during the display loses nothing.
  EXPECT_EQ(game.Store().GetInt("GameInProgressScoreP1", 0), 2);
  EXPECT_EQ(game.Store().GetString("GameInProgressServingPlayerName", ""), "PlayerTwo")
      << "the next server is saved with the point, not only when it serves";
  EXPECT_EQ(Discs(game), 0u);
  RunUntil(game, t0 + 1.4);
  EXPECT_EQ(NumberText(game, "ScoreP1-1"), "2");
  RunUntil(game, t0 + 3.1);
  ASSERT_EQ(Discs(game), 1u);
  EXPECT_EQ(game.Get<game::BallBehavior>("Ball")->CurrentPlayer, game::CurrentPlayer::PlayerTwo);
  EXPECT_EQ(game.Store().GetString("GameInProgressServingPlayerName", ""), "PlayerTwo");
}

struct FormatCase {
  int score;
  char base;
  const char* expected;
};

// Each decimal digit becomes the character that many places after the base, without padding: 12
// with base 'K' gives 'K'+1 and 'K'+2, "LM", and 40 gives "OK". A range spans ten characters, so
// 99 from 'A' ends at "JJ" and never runs into the range that starts at 'K'.
TEST(PanelNumbers, EachLabelWritesTheDigitsInItsOwnCharacterRange) {
  const FormatCase cases[] = {{0, '0', "0"},  {0, 'A', "A"},   {0, 'k', "k"},   {12, '0', "12"},
                              {12, 'A', "BC"}, {12, 'K', "LM"}, {12, 'a', "bc"}, {12, 'k', "lm"},
                              {99, '0', "99"}, {99, 'A', "JJ"}, {7, 'a', "h"},   {40, 'K', "OK"}};
  for (const auto& c : cases)
    EXPECT_EQ(game::GameManagerBehavior::GetFormatedString(c.score, c.base), c.expected)
        << c.score << " with base " << c.base;
}

}  // namespace
