// Counting a match: two discs ending in the same frame, the set check at its thresholds, and
// the end of the match with a winner on either side or a draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "game/court/BallBehavior.h"

using namespace rules_test;

namespace {

// A missing animator comes back as a readable text instead of a null dereference, so the
// comparison in the test fails and its message names the object at fault.
std::string State(TestGame& game, const std::string& name) {
  auto* a = game.Get<engine::Animator>(name);
  return a ? a->CurrentState() : "<no animator on " + name + ">";
}

// Finds the id by searching the recorded audio calls for the load of that file, so it must run
// before a test clears the record. Gives -1 when the file was not loaded.
int SoundId(TestGame& game, const std::string& file) {
  for (const auto& c : game.Audio().calls)
    if (c.what == "LoadSound" && c.clip == file) return c.result;
  return -1;
}

// Counts only the plays recorded since the call list was last cleared; each matching call adds 1
// through the bool.
int TimesPlayed(TestGame& game, int soundId) {
  int n = 0;
  for (const auto& c : game.Audio().calls) n += c.what == "PlaySound" && c.id == soundId;
  return n;
}

// Sends a disc in flight, last thrown by `thrower`, beyond the top of the court.
void SendOffCourt(engine::SceneObject& disc, game::CurrentPlayer thrower) {
  auto* ball = disc.Get<game::BallBehavior>();
  // With no holder and a thrower set, the disc counts as thrown rather than held when the next
  // frame finds it outside.
  ball->CurrentPlayer = game::CurrentPlayer::None;
  ball->IsThrownBy = thrower;
  disc.SetPosition({0, 5.5f, 0});
}

TEST(TwoDiscs, EndingInTheSameFrameBothCountButPanelsAndSetCheckComeOnce) {
  TestGame game(Settings());
  game.Load("Map01");
  game.Run(2);
  engine::SceneObject* served = game.Find("Ball");
  ASSERT_NE(served, nullptr);
  // a second disc, parked beside the court until it has started
  engine::SceneObject* second = game.Scene().Instantiate("Prefabs/Ball01", {4, 0, 0}, {0, 0, 0});
  ASSERT_NE(second, nullptr);
  // Gives the new disc a frame of its own before it is moved, so that both discs are already in
  // play when they are sent off together.
  game.Run(1);
  ASSERT_EQ(game.Scene().FindAllWithTag("Disc").size(), 2u) << "two discs are in play";

  game::GameManagerBehavior& gm = Manager(game);
  gm.ScorePlayerTwo = 10;  // the two points together carry player two past the set mark
  // The id has to be read here, because clearing the calls below also drops the record of the
  // load.
  const int slide = SoundId(game, "Slide.mp3");
  ASSERT_GT(slide, 0) << "the match loads its slide sound";
  game.Audio().calls.clear();
  SendOffCourt(*served, game::CurrentPlayer::PlayerOne);
  SendOffCourt(*second, game::CurrentPlayer::PlayerOne);
  // Taken before the frame in which the discs end. The later waits subtract the time already run
  // from a mark counted from here, so frame rounding in one wait does not shift the next.
  const double t0 = game.Time();
  game.Run(1);

  EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 0u) << "both discs are gone";
  EXPECT_EQ(gm.ScorePlayerTwo, 14) << "each disc that left the court gives player two 2 points";
  EXPECT_EQ(game.Store().GetInt("GameInProgressScoreP2", 0), 14) << "the saved score has both points";
  game.RunSeconds(1.4);
  EXPECT_EQ(TimesPlayed(game, slide), 1) << "the score panels slide in once for the two discs";
  EXPECT_EQ(State(game, "ScoreP1"), "DisplayScore01");
  // About 1.4 s have gone by since the discs ended, so this runs roughly 1.8 s more and stops at
  // the 3.2 s mark.
  game.RunSeconds(3.2 - (game.Time() - t0));
  EXPECT_EQ(gm.SetPlayerTwo, 1) << "the set is counted once";
  EXPECT_EQ(gm.SetPlayerOne, 0);
  // The count runs on from the clearing above: one slide for the score panels and one for the set
  // panels. A second score panel would make it 3.
  EXPECT_EQ(TimesPlayed(game, slide), 2) << "one more slide: the set panels, and no second score panel";
  game.RunSeconds(6.3 - (game.Time() - t0));
  EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 1u) << "after the set exactly one disc is served";
  EXPECT_FALSE(gm.GameEnded()) << "one set of two does not end the match";
  EXPECT_EQ(game.logLines, std::vector<std::string>{});
}

// One row of the set check: the points and sets written into the manager, and the sets and poses
// expected after it.
struct SetCase {
  const char* what;
  int maxScore, p1, p2;
  int sets1Before, sets2Before;
  int sets1After, sets2After;
  const char* p1State;  // the pose a set gives the characters; "" when no set is taken
  const char* p2State;
};

// Writes points and sets straight into the manager and calls the check itself, so no rally is
// needed to reach a score. In the 14:14 row both sides are level past 12, so sets of 1:0 become
// 2:1; in the 11:12 row the mark alone decides, giving a set at 12 and none at 13.
TEST(SetCheck, TakesTheSetForTheSideAheadAtOrPastTheMarkAndBothWhenLevelPastIt) {
  const SetCase cases[] = {
      {"13:12 wins for player one", 12, 13, 12, 0, 0, 1, 0, "Victory", "Defeat"},
      {"12:13 wins for player two", 12, 12, 13, 0, 0, 0, 1, "Defeat", "Victory"},
      {"12:12 at the mark gives both a set", 12, 12, 12, 0, 0, 1, 1, "Victory", "Victory"},
      {"14:14 past the mark gives both a set", 12, 14, 14, 1, 0, 2, 1, "Victory", "Victory"},
      {"11:12 at the mark is player two's: no lead of two is needed", 12, 11, 12, 0, 0, 0, 1, "Defeat", "Victory"},
      {"11:12 under a mark of 13 is no set", 13, 11, 12, 0, 0, 0, 0, "", ""},
      {"11:11 is no set", 12, 11, 11, 0, 0, 0, 0, "", ""},
      {"a 100th set still shows 99", 12, 13, 0, 99, 0, 99, 0, "Victory", "Defeat"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(Settings({{"MaxScore", c.maxScore}}));
    game.Load("Map01");
    game.Run(2);
    game::GameManagerBehavior& gm = Manager(game);
    gm.ScorePlayerOne = c.p1;
    gm.ScorePlayerTwo = c.p2;
    gm.SetPlayerOne = c.sets1Before;
    gm.SetPlayerTwo = c.sets2Before;
    // No frame runs between this call and the checks below, so the sets, the saved values and the
    // poses must all be in place when it returns.
    gm.CheckIfSet();
    EXPECT_EQ(gm.SetPlayerOne, c.sets1After) << "player one's sets";
    EXPECT_EQ(gm.SetPlayerTwo, c.sets2After) << "player two's sets";
    // An empty pose marks a row without a set, and so picks which group of expectations applies.
    const bool set = c.p1State[0] != '\0';
    if (set) {
      EXPECT_EQ(gm.ScorePlayerOne + gm.ScorePlayerTwo, 0) << "a set starts the points again from 0 : 0";
      // The fallback of -1 makes a key that was never saved fail here, where a fallback of 0 would
      // pass unnoticed.
      EXPECT_EQ(game.Store().GetInt("GameInProgressScoreP1", -1), 0);
      EXPECT_EQ(game.Store().GetInt("GameInProgressScoreP2", -1), 0);
      EXPECT_EQ(game.Store().GetInt("GameInProgressSetP1", -1), c.sets1After) << "the sets are saved";
      EXPECT_EQ(game.Store().GetInt("GameInProgressSetP2", -1), c.sets2After);
      EXPECT_EQ(State(game, "PlayerOne"), c.p1State);
      EXPECT_EQ(State(game, "PlayerTwo"), c.p2State);
    } else {
      EXPECT_EQ(gm.ScorePlayerOne, c.p1) << "without a set the points stay";
      EXPECT_EQ(gm.ScorePlayerTwo, c.p2);
    }
  }
}

// One row of the match check: the sets each side holds, and the result, poses, banners and music
// they should lead to.
struct EndCase {
  const char* what;
  int sets1, sets2;
  const char* winner;  // the reported result; "" when the match goes on
  // False for a draw as well as for player two's win, so it cannot tell those two apart; the
  // reported result does.
  bool isWinner;
  const char* p1State;
  const char* p2State;
  // the banner reading from player one's side (turned 0 degrees) and the one reading from
  // player two's side (turned 180 degrees)
  const char* bottomBanner;
  const char* topBanner;
  const char* music;
};

// One set decides the match here, so 1:0, 0:1 and 1:1 all end it at once. A draw gives both
// characters the losing pose and plays the losing music, but shows its own pair of banners.
TEST(MatchEnd, OneSetToPlayAWinnerOnEitherSideOrADrawWhenBothTakeItTogether) {
  const EndCase cases[] = {
      {"1:0 player one wins", 1, 0, "p1", true, "Victory", "Defeat", "Winner", "Loser", "Musics/MatchEndWin"},
      {"0:1 player two wins", 0, 1, "p2", false, "Defeat", "Victory", "Loser", "Winner", "Musics/MatchEndLoose"},
      {"1:1 is a draw", 1, 1, "draw", false, "Defeat", "Defeat", "Draw02", "Draw01", "Musics/MatchEndLoose"},
      {"0:0 goes on", 0, 0, "", false, "", "", "", "", ""},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(Settings({{"MaxSets", 1}}));
    game.Load("Map01");
    game.Run(2);
    game::GameManagerBehavior& gm = Manager(game);
    // Remembered before the check so that the 0:0 row can show the music was left alone.
    const std::string musicBefore = game.Get<engine::MusicSource>("$GameManager")->Clip;
    gm.SetPlayerOne = c.sets1;
    gm.SetPlayerTwo = c.sets2;
    gm.CheckIfGame();
    game.Run(1);
    engine::RunReport& report = *game.Svc().report;
    const bool ends = c.winner[0] != '\0';
    EXPECT_EQ(gm.GameEnded(), ends) << "the match ends once a side has the sets, or both together";
    EXPECT_EQ(gm.IsWinner(), c.isWinner) << "only player one's win counts as won";
    // A result that was never reported reads as "", which matches the row where the match goes on.
    // Asking for the count first keeps the lookup from adding an empty entry.
    EXPECT_EQ(report.values.count("winner") ? report.values["winner"] : "", c.winner) << "the reported result";
    if (!ends) {
      EXPECT_EQ(game.Get<engine::MusicSource>("$GameManager")->Clip, musicBefore) << "the court's music plays on";
      continue;
    }
    EXPECT_EQ(State(game, "PlayerOne"), c.p1State);
    EXPECT_EQ(State(game, "PlayerTwo"), c.p2State);
    EXPECT_EQ(State(game, c.bottomBanner), "DisplayFromBottom") << c.bottomBanner << " slides in from the bottom";
    EXPECT_FLOAT_EQ(game.Find(c.bottomBanner)->LocalEuler().z, 0) << c.bottomBanner << " reads from the bottom";
    EXPECT_EQ(State(game, c.topBanner), "DisplayFromTop") << c.topBanner << " slides in from the top";
    EXPECT_FLOAT_EQ(game.Find(c.topBanner)->LocalEuler().z, 180) << c.topBanner << " reads from the top";
    for (const char* other : {"Winner", "Loser", "Draw01", "Draw02"}) {
      if (std::string(other) == c.bottomBanner || std::string(other) == c.topBanner) continue;
      // Looks for the prefix shared by both slide-in states, so a banner coming from either edge
      // is caught. For 1:0 this checks Draw01 and Draw02.
      EXPECT_EQ(State(game, other).rfind("DisplayFrom", 0), std::string::npos) << other << " stays away";
    }
    EXPECT_EQ(game.Get<engine::MusicSource>("$GameManager")->Clip, c.music) << "the result music";
    game.Scene().Destroy(game.Find("Ball"));  // the disc of the last point is gone
    game.Run(1);
    // Asks for a serve directly instead of waiting for one. The old disc was removed a frame
    // earlier, so a disc counted below could not be a leftover of the last point.
    gm.PlaceBall();
    game.Run(1);
    EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 0u) << "no serve after the match has ended";
  }
}

}  // namespace
