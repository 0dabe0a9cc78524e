// The catch challenge on the first court: the launcher's aim and throws, its timing, and the
// run around it (a catch counts and brings the next disc, a lost disc costs nothing, a disc in
// player one's goal ends the run).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/TextLabel.h"
#include "game/court/BallBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/court/PunchlineBehavior.h"
#include "game/court/challenge/LauncherBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using game::CurrentPlayer;
using game::Direction;
using game::LauncherBehavior;
using testing_support::TestGame;

namespace {

// Plays catch runs frame by frame in a simulated game and checks what the launcher, the disc, the
// count and the scene do. CatchCourt loads a court from a set of stored settings and looks its
// objects up by name or id, and its RunUntil steps the game until a condition holds. The tests
// steer a run by moving player one, the disc or the launcher, then read the outcome from the
// match, the banner, the store and the report. Catching needs a disc in flight, so they wait for
// DiscFlies before they move anything.
constexpr float kBag[] = {-1.1f, -0.6f, 0.05f, 0.7f, 1.2f};

// Compares with a tolerance because the places are floats. 1e-4 is far below the smallest gap
// between two places, 0.5, so a position can match one place at most.
bool InBag(float x) {
  for (float b : kBag)
    if (std::fabs(x - b) < 1e-4f) return true;
  return false;
}

// A catch challenge, the first court unless told, one frame in: the launcher stands aside and
// its first launch is due at half a second.
class CatchCourt {
 public:
  // The settings must be in the store before the scene loads, so they go in through the
  // initialiser list. Court() then reads the map back from that store, which makes a SelectedMap
  // given in `extra` load the right scene.
  explicit CatchCourt(int maxScore = 20, std::map<std::string, int> extra = {}) : game(Settings(maxScore, extra)) {
    game.Load(Court());
    game.Run(1);
  }

  // Holds for maps of one digit: 1 gives "Map01", while 10 would give "Map010".
  std::string Court() { return "Map0" + std::to_string(game.Store().GetInt("SelectedMap", 1)); }

  game::GameManagerBehavior& Match() { return *game.Get<game::GameManagerBehavior>("$GameManager"); }
  // Looked up anew on every call, because a run that starts over puts new objects in the scene.
  // The launcher must be alive, as the result is dereferenced unchecked.
  engine::SceneObject& LauncherObject() { return *game.Scene().Live(Match().Launcher()); }
  LauncherBehavior& Launcher() { return *LauncherObject().Get<LauncherBehavior>(); }
  // Null between a catch and the next load, so callers check it or wait for DiscFlies first.
  game::BallBehavior* Disc() { return game::LiveDisc(game.Scene(), Launcher()._currentBall); }
  engine::Vec2 DiscVelocity() { return Disc()->Object().Get<engine::RigidBody2D>()->Velocity(); }
  // A loaded disc exists for a tenth of a second before it is thrown, with no thrower set. Its
  // existence alone would therefore report a flight too early.
  bool DiscFlies() { return Disc() && Disc()->IsThrownBy == CurrentPlayer::PlayerTwo; }
  std::string LauncherState() { return LauncherObject().Get<engine::Animator>()->CurrentState(); }
  float GravityX() { return game.Svc().physics->Gravity().x; }

  // Frames until `done` holds (true) or `limit` frames have passed (false).
  template <class F>
  bool RunUntil(F done, int limit = 300) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int i = 0; i < limit && !done(); ++i) game.Run(1);
    // Asks once more, so a condition met by the very last frame still counts. `done` thus runs
    // again after it has held and must give the same answer twice.
    return done();
  }
  // Player one keeps under the flying disc until the count moves on.
  bool CatchTheDisc() {
    // Waits for any change from this value, so the helper works at every count.
    const int before = Match().ChallengeScoreCount();
    return RunUntil([&] {
      // A disc that still waits beside the court is not followed, or player one would be dragged
      // out to x = 3 with it.
      if (game::BallBehavior* d = Disc(); d && DiscFlies()) {
        engine::SceneObject* p1 = game.Find("PlayerOne");
        // Takes the disc's x but keeps player one's own height, so the disc comes down onto the
        // player.
        p1->SetPosition({d->Object().Position().x, p1->Position().y, 0});
      }
      return Match().ChallengeScoreCount() != before;
    });
  }
  // The flying disc put just above player one's first goal, on its way in.
  void SendDiscIntoPlayerOnesGoal() {
    // Needs a live disc, since Disc() is dereferenced below.
    const engine::Vec3 goal = game.Find("GoalBot01")->Position();
    Disc()->Object().SetPosition({goal.x, goal.y + 0.3f, 0});
    // Replaces the launcher's aim with a straight fall. At 5 units a second the 0.3 above the goal
    // takes about 0.06 s, well inside the 30 frames the callers allow.
    Disc()->Object().Get<engine::RigidBody2D>()->SetVelocity({0, -5});
  }

  TestGame game;

 private:
  // Static because it runs while `game` is still being built.
  static std::map<std::string, int> Settings(int maxScore, const std::map<std::string, int>& extra) {
    std::map<std::string, int> s = {{"GameMode", 3},   {"Opponent", 4},          {"CurrentChallengeDifficulty", 1},
                                    {"SelectedMap", 1}, {"P1Character", 1},       {"MaxScore", maxScore},
                                    {"Ads", 0}};
    // Assigns rather than inserts, so an entry in `extra` replaces the default of the same key,
    // such as SelectedMap.
    for (auto& [k, v] : extra) s[k] = v;
    return s;
  }
};

std::string Banner(CatchCourt& court) {
  // A missing label gives a text that no expected banner equals, so the test fails with a readable
  // message instead of dereferencing null.
  auto* label = court.game.Get<engine::TextLabel>("NoPlayerBannerRules");
  return label ? label->Text : "<no banner>";
}

// The counts popped over player one that are still showing, oldest first.
std::vector<std::string> Pops(CatchCourt& court) {
  std::vector<std::string> texts;
  for (engine::SceneObject* o : court.game.Scene().AllObjects())
    if (auto* p = o->Get<game::PunchlineBehavior>()) texts.push_back(p->Text);
  return texts;
}
// Relies on Pops listing the newest last, and covers the empty list, on which back() would be
// undefined.
std::string LastPop(CatchCourt& court) {
  const std::vector<std::string> pops = Pops(court);
  return pops.empty() ? "<none>" : pops.back();
}

// A case of three increments from 0 goes 0.5, 1, 1: the third step is refused at the edge. From -1
// one increment comes back to -0.5, so a launcher at the edge is not stuck there.
TEST(LauncherAim, StepsHalfAWayAndRefusesToLeaveMinusOneToOne) {
  struct Case {
    float start;
    int increments, decrements;
    float expected;
  } cases[] = {{0, 1, 0, 0.5f}, {0, 2, 0, 1}, {0, 3, 0, 1}, {0.5f, 4, 0, 1},  {0, 0, 1, -0.5f},
               {0, 0, 2, -1},   {0, 0, 5, -1}, {1, 0, 1, 0.5f}, {-1, 1, 0, -0.5f}};
  CatchCourt court;
  LauncherBehavior& l = court.Launcher();
  for (const Case& c : cases) {
    // Writes the aim directly, so each case starts from its own value on the one shared launcher.
    l._throwAngle = c.start;
    for (int i = 0; i < c.increments; ++i) l.IncrementAngle();
    for (int i = 0; i < c.decrements; ++i) l.DecrementAngle();
    EXPECT_FLOAT_EQ(l._throwAngle, c.expected) << c.start << " +" << c.increments << " -" << c.decrements;
  }
}

// Comparing whole sets checks two things at once: every value turns up within 400 draws, and no
// value outside the range does.
TEST(LauncherAim, ChanceGivesBothSidesEveryStepCountAndBothKindsOfThrow) {
  CatchCourt court;
  std::set<int> sides, steps, lobs, curves;
  for (int i = 0; i < 400; ++i) {
    const LauncherBehavior::LaunchDraw d = court.Launcher().DrawLaunch();
    sides.insert(d.side);
    steps.insert(d.steps);
    lobs.insert(d.lob);
    // The curve has a meaning for lobs alone, so it is collected from those draws.
    if (d.lob != 0) curves.insert(d.curve);
  }
  EXPECT_EQ(sides, (std::set<int>{0, 1}));
  EXPECT_EQ(steps, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(lobs, (std::set<int>{0, 1}));
  EXPECT_EQ(curves, (std::set<int>{0, 1}));
}

struct ThrowCase {
  const char* name;
  // The braces read side, steps, lob, curve. {1, 1, 1, 1} is one step to the right, lobbed and
  // curving right; {0, 2, 0, 1} is two steps to the left, thrown straight, with its curve ignored.
  LauncherBehavior::LaunchDraw draw;
  Direction liftBefore;
  // Half a unit per step, negative to the left: side 0 with one step gives -0.5, side 1 with two
  // steps gives 1.
  float angle;
  Direction liftAfter;  // the launcher's side for lobs
  Direction pull;       // the side the disc is pulled to once the lob's pull sets in
};

class LauncherThrow : public ::testing::TestWithParam<ThrowCase> {};

// Calls PrepareLaunch with a fixed draw instead of waiting for the match to launch, so each aim
// and kind of throw can be checked without chance.
TEST_P(LauncherThrow, FiresDownFromItsMouthAsPlayerTwoAtTheDrawnAim) {
  const ThrowCase& c = GetParam();
  CatchCourt court;
  LauncherBehavior& l = court.Launcher();
  // Until its first launch the launcher stands out of sight at x = -5, so it is brought onto the
  // court before it fires.
  court.LauncherObject().SetPosition({0.7f, court.LauncherObject().Position().y, 0});
  l.LiftDirection = c.liftBefore;
  l._ballModel = court.Match().Ball;
  l.PrepareLaunch(c.draw);

  // the disc waits beside the court for a tenth of a second
  ASSERT_NE(court.Disc(), nullptr);
  // The same disc is loaded, thrown and pulled, so this reference stays good through the checks
  // below.
  game::BallBehavior& disc = *court.Disc();
  EXPECT_EQ(disc.Object().Name(), "Ball");
  court.game.Run(1);
  EXPECT_NEAR(disc.Object().Position().x, 3, 1e-4);
  EXPECT_EQ(disc.IsThrownBy, CurrentPlayer::None);

  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 10));
  EXPECT_EQ(disc.CurrentPlayer, CurrentPlayer::None);
  EXPECT_EQ(disc.CatchCount, 1);
  const engine::Vec3 mouth = court.LauncherObject().Position();
  // The tolerance leaves room for the distance flown in the frame that shows the throw.
  EXPECT_NEAR(disc.Object().Position().x, mouth.x, 0.1);
  EXPECT_NEAR(disc.Object().Position().y, mouth.y - 0.25f, 0.1);
  EXPECT_FLOAT_EQ(l._throwAngle, 0) << "the aim is spent with the throw";

  const bool lob = c.draw.lob != 0;
  // An aim to the side slows the throw by up to a quarter and a lob takes off another fifth. For a
  // lob at 0.5 that is 0.875 * 0.8 = 0.7 of (Speed + 1.5), giving 0.35 of it sideways and 0.7
  // downwards.
  const float s = (disc.Speed + 1.5f) * (1 - 0.25f * std::fabs(c.angle)) * (lob ? 0.8f : 1);
  EXPECT_NEAR(court.DiscVelocity().x, s * c.angle, 1e-3);
  EXPECT_NEAR(court.DiscVelocity().y, -s, 1e-3);
  EXPECT_EQ(l.LiftDirection, c.liftAfter);

  // The pull sets in some time after the throw. These 0.2 s end about 0.3 s into the run, before
  // the match's own first launch at half a second could interfere.
  court.game.RunSeconds(0.2);
  EXPECT_EQ(disc.LiftPull(), c.pull);
  // The pull is the world's sideways gravity, 10 towards the curve's side and none for a straight
  // throw.
  const float pull = c.pull == Direction::Standby ? 0.0f : c.pull == Direction::Left ? -10.0f : 10.0f;
  EXPECT_FLOAT_EQ(court.GravityX(), pull);
}

// Both lob cases start with the lift on the opposite side, so a lob that failed to set it would
// show. The case names become test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, LauncherThrow,
    ::testing::Values(
        ThrowCase{"NoStepLeftwardsIsStraightDown", {0, 0, 0, 0}, Direction::Left, 0, Direction::Left,
                  Direction::Standby},
        ThrowCase{"NoStepRightwardsIsStraightDown", {1, 0, 0, 0}, Direction::Left, 0, Direction::Left,
                  Direction::Standby},
        ThrowCase{"OneStepLeft", {0, 1, 0, 0}, Direction::Left, -0.5f, Direction::Left, Direction::Standby},
        ThrowCase{"TwoStepsRightReachTheEdge", {1, 2, 0, 0}, Direction::Left, 1, Direction::Left,
                  Direction::Standby},
        ThrowCase{"StraightThrowKeepsTheLobSide", {0, 2, 0, 1}, Direction::Right, -1, Direction::Right,
                  Direction::Standby},
        ThrowCase{"LobCurvesRight", {1, 1, 1, 1}, Direction::Left, 0.5f, Direction::Right, Direction::Right},
        ThrowCase{"LobCurvesLeft", {1, 0, 1, 0}, Direction::Right, 0, Direction::Left, Direction::Left}),
    [](const auto& info) { return std::string(info.param.name); });

// The match's first launch, half a second in: the wind-up, the disc beside the court a quarter
// of a second later and the throw a tenth after that.
TEST(LaunchSequence, TakesThirtyFiveHundredthsFromLaunchToThrow) {
  CatchCourt court;
  EXPECT_FLOAT_EQ(court.LauncherObject().Position().x, -5) << "out of sight until the first launch";
  ASSERT_TRUE(court.RunUntil([&] { return court.LauncherState() == "Launch"; }, 60));
  // Both delays below are measured from this moment, so the frame error of the first does not add
  // to the second.
  const double launched = court.game.Time();
  EXPECT_TRUE(InBag(court.LauncherObject().Position().x)) << court.LauncherObject().Position().x;
  EXPECT_EQ(court.Match().ChallengeScoreCount(), 0);

  ASSERT_TRUE(court.RunUntil([&] { return court.Disc() != nullptr; }, 60));
  EXPECT_NEAR(court.game.Time() - launched, 0.25, 0.02);
  EXPECT_FLOAT_EQ(court.LauncherObject().LocalScale().x, 0.8f) << "the machine squashes as it loads";
  EXPECT_FLOAT_EQ(court.LauncherObject().LocalScale().y, 1.2f);

  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 60));
  EXPECT_NEAR(court.game.Time() - launched, 0.35, 0.02);
  EXPECT_FLOAT_EQ(court.LauncherObject().LocalScale().x, 1);
  EXPECT_EQ(court.LauncherState(), "Launch");

  // Brings the time to about 0.52 s after the launch, by which the launch animation has given way
  // to idle.
  court.game.RunSeconds(0.17);
  EXPECT_EQ(court.LauncherState(), "Idle State");
}

TEST(CatchRun, EachCatchCountsOneAndTheNextDiscComesFromAnotherPlace) {
  CatchCourt court;
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
  EXPECT_EQ(Banner(court), "Goal :\n0/20");
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE("catch " + std::to_string(count));
    // Taken before the catch, because the launcher has already moved on by the frame in which the
    // count changes.
    const float from = court.LauncherObject().Position().x;
    ASSERT_TRUE(court.CatchTheDisc());
    EXPECT_EQ(court.Match().ChallengeScoreCount(), count);
    EXPECT_EQ(Banner(court), "Goal :\n" + std::to_string(count) + "/20");
    EXPECT_EQ(LastPop(court), std::to_string(count));
    EXPECT_EQ(court.Disc(), nullptr) << "a caught disc is gone";
    EXPECT_EQ(court.LauncherState(), "Launch");
    EXPECT_NE(court.LauncherObject().Position().x, from);
    EXPECT_TRUE(InBag(court.LauncherObject().Position().x));
    EXPECT_FLOAT_EQ(court.GravityX(), 0) << "a caught lob leaves no pull for the next disc";
    // Leaves a disc in flight for the next round of the loop, as CatchTheDisc expects.
    ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 30));
  }
  EXPECT_FALSE(court.Match().GameEnded());
  EXPECT_EQ(court.game.logLines, std::vector<std::string>{});
}

TEST(CatchRun, ALostDiscComesAgainAtOnceAndTheCountStays) {
  CatchCourt court;
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
  // One catch first, so that a kept count of 1 can be told from one reset to 0.
  ASSERT_TRUE(court.CatchTheDisc());
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 30));
  const float from = court.LauncherObject().Position().x;
  // The pop for the lost disc has the same text as the one before it, so their number is what
  // shows that a new one came.
  const size_t pops = Pops(court).size();

  // Puts the disc far off the right side of the court, where it counts as lost.
  court.Disc()->Object().SetPosition({5.5f, 0, 0});
  court.game.Run(2);
  EXPECT_EQ(court.Match().ChallengeScoreCount(), 1);
  EXPECT_EQ(Banner(court), "Goal :\n1/20");
  EXPECT_EQ(Pops(court).size(), pops + 1);
  EXPECT_EQ(LastPop(court), "1") << "the unchanged count pops again";
  EXPECT_EQ(court.LauncherState(), "Launch");
  EXPECT_NE(court.LauncherObject().Position().x, from);
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 25)) << "the next disc follows the usual wind-up";
  EXPECT_FALSE(court.Match().GameEnded());
}

struct EndCase {
  const char* name;
  int maxScore;
  int catches;  // before the disc gets into player one's goal
  bool victory;
};

class CatchRunEnd : public ::testing::TestWithParam<EndCase> {};

// The run's end comes with the first disc in player one's goal; the count decides which end.
TEST_P(CatchRunEnd, GoalEndsTheRunAsAVictoryOnlyOnceTheCountIsReached) {
  const EndCase& c = GetParam();
  CatchCourt court(c.maxScore);
  for (int i = 0; i < c.catches; ++i) {
    ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
    ASSERT_TRUE(court.CatchTheDisc());
  }
  // A further disc has to be in flight after the last catch, since that is the one sent into the
  // goal.
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
  court.SendDiscIntoPlayerOnesGoal();
  ASSERT_TRUE(court.RunUntil([&] { return court.Match().GameEnded(); }, 30));
  EXPECT_EQ(court.Match().IsWinner(), c.victory);
  EXPECT_EQ(court.game.Svc().report->values["winner"], c.victory ? "p1" : "p2");
  // The reported score is the full number of catches and is not cut at the goal: two catches with
  // a goal of 1 report "2".
  EXPECT_EQ(court.game.Svc().report->values["score_p1"], std::to_string(c.catches));

  // The scene is checked at 3.8 s and again at 5.3 s after the end, so the change has to fall
  // between the two.
  court.game.RunSeconds(3.8);
  EXPECT_EQ(court.game.Scene().ActiveSceneName(), "Map01");
  EXPECT_EQ(court.LauncherState(), "Idle State") << "nothing more is fired once the run is over";
  court.game.RunSeconds(1.5);
  if (c.victory) {
    EXPECT_EQ(court.game.Scene().ActiveSceneName(), "ChallengesMenu");
  } else {
    // the same challenge starts over from nothing
    EXPECT_EQ(court.game.Scene().ActiveSceneName(), "Map01");
    EXPECT_EQ(court.Match().ChallengeScoreCount(), 0);
    // With no catches the count was 0 before the restart as well, and the scene keeps its name, so
    // this is the check that proves the new run.
    EXPECT_FALSE(court.Match().GameEnded());
  }
}

// Covers the count below, at and above the goal: 0 and 1 of 2, 2 of 2, and 2 of 1.
INSTANTIATE_TEST_SUITE_P(Table, CatchRunEnd,
                         ::testing::Values(EndCase{"NoCatchIsADefeat", 2, 0, false},
                                           EndCase{"OneShortIsADefeat", 2, 1, false},
                                           EndCase{"TheCountReachedIsAVictory", 2, 2, true},
                                           EndCase{"PastTheCountIsAVictory", 1, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reaching the count unlocks the next level once; more catches and the victory change nothing,
// and replaying a level below the one reached never touches it.
TEST(CatchProgress, TheCatchKeyRisesOnceAtMostPerRun) {
  struct Case {
    // The stored value rises by one when the level played equals it, as 1 to 2 or 3 to 4. Level 1
    // with 3 stored stays at 3.
    int level, stored, after;
  } cases[] = {{1, 1, 2}, {3, 3, 4}, {1, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.stored) + " stored");
    CatchCourt court(2, {{"CurrentChallengeDifficulty", c.level}, {"Catch", c.stored}});
    ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
    ASSERT_TRUE(court.CatchTheDisc());
    // One catch of the two needed must leave the key alone. The default of -1 makes a missing key
    // fail instead of passing as a level.
    EXPECT_EQ(court.game.Store().GetInt("Catch", -1), c.stored);
    // The second catch reaches the goal and moves the key; the third goes past it and must find
    // the key unchanged.
    for (int count = 2; count <= 3; ++count) {
      ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
      ASSERT_TRUE(court.CatchTheDisc());
      EXPECT_EQ(court.game.Store().GetInt("Catch", -1), c.after) << "at " << count;
    }
    ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
    court.SendDiscIntoPlayerOnesGoal();
    court.game.RunSeconds(5.5);
    EXPECT_EQ(court.game.Scene().ActiveSceneName(), "ChallengesMenu");
    EXPECT_EQ(court.game.Store().GetInt("Catch", -1), c.after);
  }
}

// Each court with its own obstacles and goals, the three levels spread over them: the
// launches come, a catch counts, a lost disc comes again and the first goal ends the run.
class CatchOnEveryCourt : public ::testing::TestWithParam<int> {};

TEST_P(CatchOnEveryCourt, LaunchesCountsRelaunchesAndEnds) {
  const int map = GetParam();
  // Maps 1 to 6 get the levels 1, 2, 3, 1, 2, 3; map 5 gives 1 + 4 % 3 = 2.
  CatchCourt court(20, {{"SelectedMap", map}, {"CurrentChallengeDifficulty", 1 + (map - 1) % 3}});
  ASSERT_EQ(court.game.Scene().ActiveSceneName(), court.Court());
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }));
  EXPECT_TRUE(InBag(court.LauncherObject().Position().x));
  ASSERT_TRUE(court.CatchTheDisc());
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 30));
  // Loses the disc below the court this time, rather than off its side.
  court.Disc()->Object().SetPosition({0, -5.5f, 0});
  court.game.Run(2);
  EXPECT_EQ(court.Match().ChallengeScoreCount(), 1);
  ASSERT_TRUE(court.RunUntil([&] { return court.DiscFlies(); }, 30));
  court.SendDiscIntoPlayerOnesGoal();
  ASSERT_TRUE(court.RunUntil([&] { return court.Match().GameEnded(); }, 30));
  // One catch of the 20 needed makes this end a defeat, which is why the same court loads again
  // below.
  EXPECT_FALSE(court.Match().IsWinner());
  court.game.RunSeconds(4.5);
  EXPECT_EQ(court.game.Scene().ActiveSceneName(), court.Court());
  EXPECT_EQ(court.Match().ChallengeScoreCount(), 0) << "the run starts over";
  EXPECT_EQ(court.game.logLines, std::vector<std::string>{});
}

// The end of Range is excluded, so this runs maps 1 to 6.
INSTANTIATE_TEST_SUITE_P(Courts, CatchOnEveryCourt, ::testing::Range(1, 7),
                         [](const auto& info) { return "Map0" + std::to_string(info.param); });

}  // namespace
