// The six courts: each loads and plays for every opponent, and each carries its own effect
// (faster disc, backfire goals, middle walls, frozen goals).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/BallBehavior.h"
#include "game/court/Colliders.h"
#include "game/court/GoalBehavior.h"
#include "game/court/MiddleWallBehavior.h"
#include "game/match/ChangingGoalsBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// A full set of match settings, so that a court logs nothing for settings it had to guess.
std::map<std::string, int> Settings(std::map<std::string, int> extra) {
  std::map<std::string, int> s = {{"MaxScore", 12}, {"MaxSets", 2}, {"P1Character", 1}, {"P2Character", 2}};
  // Assignment lets a caller's value replace a default: passing P1Character 3 changes the
  // character and keeps the other three settings. A plain insert would keep the default.
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

// Works for one-digit courts: 4 gives "Map04", which serves as scene name and as test name suffix.
std::string Court(int map) { return "Map0" + std::to_string(map); }

// A missing object or renderer gives a marker text instead of a null access, so the failed
// comparison names the object.
std::string SpriteOf(TestGame& game, const std::string& name) {
  auto* s = game.Get<engine::SpriteRenderer>(name);
  return s ? s->Sprite.name : "<missing " + name + ">";
}

// The game mode that goes with an opponent: the challenges are played in their own mode.
int ModeFor(int opponent) { return opponent >= 3 ? opponent - 1 : 0; }

// What sets one court apart: its number, how many goals each side has and how many walls stand in
// the middle.
struct CourtCase {
  int map;
  int goalsPerSide;
  size_t middleWalls;  // obstacles tagged "MiddleWall" in a duel
};

class EveryCourt : public ::testing::TestWithParam<CourtCase> {};

TEST_P(EveryCourt, PlaysForEveryOpponentWithoutErrors) {
  const CourtCase& c = GetParam();
  // Opponents 0 to 2 run in mode 0; 3, 4 and 5 are challenges and run in modes 2, 3 and 4.
  for (int opponent = 0; opponent <= 5; ++opponent) {
    SCOPED_TRACE("opponent " + std::to_string(opponent));
    // Over the six opponents player one goes through characters 1 to 6 while player two goes from
    // 6 down to 1, so both sides use all six and the two never match.
    TestGame game(Settings({{"Opponent", opponent}, {"GameMode", ModeFor(opponent)}, {"SelectedMap", c.map},
                            {"P1Character", 1 + opponent % 6}, {"P2Character", 6 - opponent % 6}}));
    game.Load(Court(c.map));
    game.RunSeconds(4);
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
    EXPECT_EQ(game.Scene().ActiveSceneName(), Court(c.map));
    ASSERT_NE(game.Find("PlayerOne"), nullptr);
    if (opponent <= 2) {
      // a duel or training serves this court's own disc
      engine::SceneObject* disc = game.Scene().FindWithTag("Disc");
      ASSERT_NE(disc, nullptr);
      EXPECT_EQ(disc->Get<game::BallBehavior>()->MapId, c.map);
    }
  }
}

TEST_P(EveryCourt, HasItsOwnFloorMusicDiscAndObstacles) {
  const CourtCase& c = GetParam();
  TestGame game(Settings({{"SelectedMap", c.map}}));
  game.Load(Court(c.map));
  game.Run(1);
  const std::string nn = "0" + std::to_string(c.map);
  EXPECT_EQ(SpriteOf(game, "Floor"), "Court/Map" + nn + "Floor");
  EXPECT_EQ(game.Get<engine::MusicSource>("$GameManager")->Clip, "Musics/Map" + nn);
  EXPECT_EQ(game.Get<game::GameManagerBehavior>("$GameManager")->Ball.path, "Prefabs/Ball" + nn);
  // A goal must exist exactly when its number is within the court's count. Court 4 has two per
  // side, so a GoalBot03 there fails just as a missing GoalBot02 would.
  for (const char* side : {"Bot", "Top"})
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(game.Find(std::string("Goal") + side + "0" + std::to_string(n)) != nullptr, n <= c.goalsPerSide)
          << side << n;
  EXPECT_EQ(game.Scene().FindAllWithTag("MiddleWall").size(), c.middleWalls);
}

INSTANTIATE_TEST_SUITE_P(Courts, EveryCourt,
                         ::testing::Values(CourtCase{1, 3, 2}, CourtCase{2, 3, 0}, CourtCase{3, 3, 0},
                                           CourtCase{4, 2, 0}, CourtCase{5, 3, 3}, CourtCase{6, 3, 0}),
                         [](const auto& info) { return Court(info.param.map); });

// Both discs are created in the same court, so the difference in speed comes from the templates.
// The lower bound is relative, ten per cent above the first disc; the upper one is a fixed 6.
TEST(FasterDisc, SecondCourtsDiscIsClearlyFasterButStaysCatchable) {
  TestGame game;
  game.Load("Map01");
  game.Run(1);
  engine::SceneObject* first = game.Scene().Instantiate("Prefabs/Ball01");
  engine::SceneObject* second = game.Scene().Instantiate("Prefabs/Ball02");
  const float base = first->Get<game::BallBehavior>()->Speed;
  const float fast = second->Get<game::BallBehavior>()->Speed;
  EXPECT_GT(fast, base * 1.1f);
  EXPECT_LT(fast, 6.0f);
  EXPECT_EQ(second->Get<game::BallBehavior>()->MapId, 2);
}

// --- the backfire goals of court 4 ---

struct GoalValues {
  int bot01, bot02, top01, top02;
};

// Takes a snapshot of the points, so call it after the change under test. All four goals must
// exist, as the lookups are not checked for null.
GoalValues ReadGoals(TestGame& game) {
  auto pts = [&game](const char* name) { return game.Get<game::GoalBehavior>(name)->Points; };
  return {pts("GoalBot01"), pts("GoalBot02"), pts("GoalTop01"), pts("GoalTop02")};
}

// The sides in conceding are applied in order from a freshly loaded court, and the counts describe
// the goals after the last one.
struct ScoredCase {
  const char* name;
  std::vector<game::CurrentPlayer> conceding;
  int botFives, topFives;  // goals worth 5 on each side afterwards (the others are worth 3)
};

class BackfireGoals : public ::testing::TestWithParam<ScoredCase> {};

// Calls the goal changer directly, without a disc or a score, so the table tests the rule alone.
TEST_P(BackfireGoals, ConcedingSideDropsToThreeScoringSideRisesToFive) {
  const ScoredCase& c = GetParam();
  TestGame game({{"SelectedMap", 4}});
  game.Load("Map04");
  game.Run(1);
  auto* goals = game.Get<game::ChangingGoalsBehavior>("$GameManager");
  ASSERT_NE(goals, nullptr);
  for (game::CurrentPlayer looser : c.conceding) goals->SomeoneScored(looser);
  const GoalValues v = ReadGoals(game);
  // Each comparison adds 0 or 1, giving the number of fives on a side. Which of the two goals
  // holds a lone five is left open.
  EXPECT_EQ((v.bot01 == 5) + (v.bot02 == 5), c.botFives);
  EXPECT_EQ((v.top01 == 5) + (v.top02 == 5), c.topFives);
  // The counts would let a wrong value such as 4 pass as "not five", so the range is checked
  // separately.
  for (int p : {v.bot01, v.bot02, v.top01, v.top02}) EXPECT_TRUE(p == 3 || p == 5) << p;
  // each goal shows the picture of its value
  for (const char* name : {"GoalBot01", "GoalBot02", "GoalTop01", "GoalTop02"}) {
    // Cuts the side out of the name: "GoalBot01" gives "Bot", and with 5 points the expected
    // picture is "Court/GoalWideBot5".
    const std::string side = std::string(name).substr(4, 3);
    const int points = game.Get<game::GoalBehavior>(name)->Points;
    EXPECT_EQ(SpriteOf(game, name), "Court/GoalWide" + side + std::to_string(points)) << name;
  }
}

using P = game::CurrentPlayer;
// Player two defends the top. In TurnAround the first two goals leave 2 and 0 fives; then the
// bottom concedes, which drops both its goals to 3 and raises one at the top, hence 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BackfireGoals,
    ::testing::Values(ScoredCase{"TopConcedesTwice", {P::PlayerTwo, P::PlayerTwo}, 2, 0},
                      ScoredCase{"BottomConcedesTwice", {P::PlayerOne, P::PlayerOne}, 0, 2},
                      ScoredCase{"TopConcedesOnce", {P::PlayerTwo}, 2, 0},
                      ScoredCase{"TurnAround", {P::PlayerTwo, P::PlayerTwo, P::PlayerOne}, 0, 1},
                      ScoredCase{"BackAndForth", {P::PlayerOne, P::PlayerTwo, P::PlayerOne, P::PlayerTwo}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through the match manager, so scoring and goal changes are tested together. The two calls
// differ in their last argument, and both must count: 5 and 3 make 8 for player one.
TEST(BackfireGoals, EveryCountedPointChangesTheGoalsAndAFrozenGoalKeepsItsIce) {
  TestGame game({{"SelectedMap", 4}, {"Opponent", 0}});
  game.Load("Map04");
  game.Run(1);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  auto* top01 = game.Get<game::GoalBehavior>("GoalTop01");
  // Frozen before the scoring, so that the goal's value is updated while the ice picture is
  // showing.
  top01->Freeze();
  gm->NewBall(P::PlayerTwo, 5, false);
  gm->NewBall(P::PlayerTwo, 3, true);
  const GoalValues v = ReadGoals(game);
  EXPECT_EQ(v.bot01, 5);
  EXPECT_EQ(v.bot02, 5);
  EXPECT_EQ(v.top01, 3);
  EXPECT_EQ(v.top02, 3);
  EXPECT_EQ(gm->ScorePlayerOne, 8);
  EXPECT_EQ(SpriteOf(game, "GoalTop01"), "Court/GoalTopFrozen");
  // Thawing must bring back the picture of the current value, 3, which was set under the ice.
  top01->Unfreeze();
  EXPECT_EQ(SpriteOf(game, "GoalTop01"), "Court/GoalWideTop3");
}

// --- the middle walls of court 5 ---

// The number of the one wall that is up (sprite and shape), 0 when none, -1 when several.
int WallUp(TestGame& game) {
  int up = 0;
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "MiddleWall0" + std::to_string(n);
    // The collider decides whether a wall is up, and the picture must agree with it. The
    // expectation sits in the helper, so each call checks all three walls.
    const bool shape = game::HasEnabledCollider(*game.Find(name));
    EXPECT_EQ(SpriteOf(game, name), shape ? "Court/MiddleWallOn" : "Court/MiddleWallOff") << name;
    // The first wall found stores its number; a second one turns the result into -1, and a third
    // keeps it there because -1 is not 0 either.
    if (shape) up = up == 0 ? n : -1;
  }
  return up;
}

// The order lists the wall expected to be up after each reset, starting from no wall up and Order
// at 1.
struct WallOrderCase {
  const char* name;
  int mode, opponent;
  std::vector<int> order;
};

class MiddleWalls : public ::testing::TestWithParam<WallOrderCase> {};

TEST_P(MiddleWalls, RiseOneAtATimeInTurn) {
  const WallOrderCase& c = GetParam();
  TestGame game({{"SelectedMap", 5}, {"GameMode", c.mode}, {"Opponent", c.opponent}});
  game.Load("Map05");
  game.Run(1);
  auto* first = game.Get<game::MiddleWallBehavior>("MiddleWall01");
  // start from the match's opening state, whatever the serve did
  for (int n = 1; n <= 3; ++n) game.Get<game::MiddleWallBehavior>("MiddleWall0" + std::to_string(n))->Disable();
  // With Order at 1 the next wall to rise is number 2, which is why both sequences begin there.
  first->Order = 1;
  ASSERT_EQ(WallUp(game), 0);
  std::vector<int> seen;
  for (size_t i = 0; i < c.order.size(); ++i) {
    // Resetting the first wall's behavior moves the whole group on. A plain wall number from
    // WallUp also proves that the previous wall went down, since two walls up would read -1.
    first->Reset();
    seen.push_back(WallUp(game));
  }
  EXPECT_EQ(seen, c.order);
}

// A duel goes round all three walls; the catch challenge alternates between the first two and
// leaves the third down.
INSTANTIATE_TEST_SUITE_P(Table, MiddleWalls,
                         ::testing::Values(WallOrderCase{"Duel", 0, 0, {2, 3, 1, 2}},
                                           WallOrderCase{"CatchChallenge", 3, 4, {2, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the frozen goals of court 6 ---

struct FreezeCase {
  int map;
  bool freezes;
};

class GoalFreeze : public ::testing::TestWithParam<FreezeCase> {};

// The same steps run on both courts. On court 3 the goal must keep its tag and picture throughout,
// so freezing is shown to belong to court 6.
TEST_P(GoalFreeze, AScoredGoalFreezesOnTheIceRinkOnlyAndAHitThawsIt) {
  const FreezeCase& c = GetParam();
  TestGame game(Settings({{"SelectedMap", c.map}}));
  game.Load(Court(c.map));
  game.Run(1);
  engine::SceneObject* goal = game.Find("GoalTop02");
  auto* g = goal->Get<game::GoalBehavior>();
  g->GoalHit();
  EXPECT_EQ(g->IsFrozen, c.freezes);
  EXPECT_EQ(goal->Tag(), c.freezes ? "FrozenWall" : "Goal");
  EXPECT_EQ(SpriteOf(game, "GoalTop02"), c.freezes ? "Court/GoalTopFrozen" : "Court/GoalTop5");
  // The key holds goal 2 of player two, the top side. The default of 0 accepts a court that has
  // not written it.
  EXPECT_EQ(game.Store().GetInt("GameInProgressFrozenGoal2P2", 0), c.freezes ? 1 : 0);
  game.RunSeconds(1);  // the goal's own animation and squash end meanwhile
  EXPECT_EQ(g->IsFrozen, c.freezes);

  // a disc that hits the frozen goal: the hit freezes it once more, then it thaws
  g->GoalHit();
  // The order follows a real hit, where the goal reacts before it thaws, so the thaw has to win
  // over the fresh freeze.
  g->Unfreeze();
  EXPECT_FALSE(g->IsFrozen);
  EXPECT_EQ(goal->Tag(), "Goal");
  EXPECT_EQ(SpriteOf(game, "GoalTop02"), "Court/GoalTop5");
  // Here the default is -1, so the key must really have been written as 0, on court 3 as well.
  EXPECT_EQ(game.Store().GetInt("GameInProgressFrozenGoal2P2", -1), 0);
  EXPECT_EQ(game.logLines, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Courts, GoalFreeze, ::testing::Values(FreezeCase{6, true}, FreezeCase{3, false}),
                         [](const auto& info) { return Court(info.param.map); });

}  // namespace
