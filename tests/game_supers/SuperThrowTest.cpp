// The super throws on the first court: earning and charging them, each kind's flight, the
// answer within the catch window, the bounce off the catcher, the goal freeze and the decoy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../game_play/PlayTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/GoalBehavior.h"
#include "game/court/SuperBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/court/PunchlineBehavior.h"
#include "game/state/PunchlinesData.h"

using namespace play_test;
using game::CurrentPlayer;
using game::SuperType;

namespace {

game::PlayerBehavior* P1(TestGame& g) { return g.Get<game::PlayerBehavior>("PlayerOne"); }
game::PlayerBehavior* P2(TestGame& g) { return g.Get<game::PlayerBehavior>("PlayerTwo"); }

bool Flying(TestGame& g) { return Disc(g) && Disc(g)->IsThrownBy != CurrentPlayer::None; }

// Player one holds the served disc, with the given super kind, aimed `aim` (steps of 0.5).
void HoldWithSuper(TestGame& g, SuperType kind, float aim) {
  g.Run(3);
  ASSERT_TRUE(P1(g)->HasTheDisc);
  g.Find("PlayerOne")->Get<game::SuperBehavior>()->Super = kind;
  for (float a = 0; a < aim - 1e-3f; a += 0.5f) P1(g)->IncrementAngle();
  for (float a = 0; a > aim + 1e-3f; a -= 0.5f) P1(g)->DecrementAngle();
}

// Player one releases its super; true once the disc flies.
bool Release(TestGame& g) {
  P1(g)->Super();
  return RunUntil(g, [&] { return Flying(g); }, 20);
}

// The first court's disc with the first character's arm (power 1), as the super's
// 1.2 x (s - |x| s / 4).
float SuperSpeed(float x) {
  const float s = kFirstCourtDiscSpeed + 1;
  return 1.2f * (s - std::fabs(x) * s * 0.25f);
}

size_t Count(TestGame& g, const std::string& name) {
  size_t n = 0;
  for (engine::SceneObject* o : g.Scene().AllObjects())
    if (o->Name() == name && !o->IsDestroyed()) ++n;
  return n;
}

struct FlightCase {
  SuperType kind;
  float aim;
  float discX;  // where player one stands before the release, which picks the side of aim 0
  engine::Vec2 velocity;
};

class SuperFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(SuperFlight, LeavesTheHandWithItsOwnVelocity) {
  const FlightCase c = GetParam();
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, c.kind, c.aim);
  game.Find("PlayerOne")->SetPosition({c.discX - 0.111f, -1.805f, 0});
  ASSERT_TRUE(Release(game));
  EXPECT_NEAR(DiscVelocity(game).x, c.velocity.x, 1e-3) << DiscObject(game)->Position().x;
  EXPECT_NEAR(DiscVelocity(game).y, c.velocity.y, 1e-3);
  EXPECT_EQ(Disc(game)->SuperId, static_cast<int>(c.kind));
  EXPECT_EQ(P1(game)->SPCooldown, P1(game)->SPMaxCooldown) << "the release restarts the wait";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SuperFlight,
    ::testing::Values(
        // straight at a side wall: the aimed one, or the disc's side for a straight aim
        FlightCase{SuperType::Super01, 0, 0.3f, {SuperSpeed(1), SuperSpeed(1)}},
        FlightCase{SuperType::Super01, 0, -0.3f, {-SuperSpeed(1), SuperSpeed(1)}},
        FlightCase{SuperType::Super01, 0.5f, -0.3f, {SuperSpeed(1), SuperSpeed(1)}},
        // straight forward whatever the aim, the turn comes later
        FlightCase{SuperType::Super02, 0.5f, 0, {0, SuperSpeed(0)}},
        FlightCase{SuperType::Super03, -0.5f, 0, {-0.5f * SuperSpeed(0.5f), SuperSpeed(0.5f)}},
        FlightCase{SuperType::Super04, 0, 0, {0, SuperSpeed(0)}},
        // 8 along each axis whatever the disc, the arm and the aim
        FlightCase{SuperType::Super05, 0, 0, {0, 8}}, FlightCase{SuperType::Super05, 1, 0, {8, 8}},
        FlightCase{SuperType::Super05, -1, 0, {-8, 8}},
        // a half slant on the disc's side for a straight aim
        FlightCase{SuperType::Super06, 0, 0.3f, {0.5f * SuperSpeed(0.5f), SuperSpeed(0.5f)}},
        FlightCase{SuperType::Super06, 0, -0.3f, {-0.5f * SuperSpeed(0.5f), SuperSpeed(0.5f)}}),
    [](const ::testing::TestParamInfo<FlightCase>& info) {
      const FlightCase& c = info.param;
      auto sign = [](float v) { return std::string(v < 0 ? "m" : "p") + std::to_string(std::lround(std::fabs(v) * 10)); };
      return "Super0" + std::to_string(static_cast<int>(c.kind)) + "_aim" + sign(c.aim) + "_x" + sign(c.discX);
    });

TEST(SuperFlightPath, BankShotGoesStraightAfterItsFirstWallOnly) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, SuperType::Super01, 0);
  game.Find("PlayerOne")->SetPosition({-0.5f, -1.805f, 0});
  ASSERT_TRUE(Release(game));
  EXPECT_LT(DiscVelocity(game).x, 0) << "left of the centre line it goes for the left wall";
  ASSERT_TRUE(RunUntil(game, [&] { return Disc(game)->NbCol == 1; }, 120));
  EXPECT_NEAR(DiscVelocity(game).x, 0, 1e-3);
  EXPECT_NEAR(DiscVelocity(game).y, 1.3f * SuperSpeed(1), 1e-3);
  EXPECT_FALSE(Disc(game)->onWallCollisionDelegate) << "later walls rebound as usual";
}

TEST(SuperFlightPath, TurnComesOnceAQuarterSecondOut) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, SuperType::Super02, 0);
  ASSERT_TRUE(Release(game));
  const double released = game.Time();
  const float s = SuperSpeed(0);
  ASSERT_TRUE(RunUntil(game, [&] { return std::fabs(DiscVelocity(game).x) > 0.1f; }, 30));
  EXPECT_NEAR(game.Time() - released, 0.25, 0.034);
  // a straight aim right of the middle turns towards the middle
  EXPECT_NEAR(DiscVelocity(game).x, -0.8f * s, 1e-3);
  EXPECT_NEAR(DiscVelocity(game).y, 0.8f * s, 1e-3);
  const float vx = DiscVelocity(game).x;
  game.RunSeconds(0.2);
  EXPECT_NEAR(DiscVelocity(game).x, vx, 1e-3) << "one turn only";
}

// The heavy character's super rebounds from the catcher, drops back half a unit ahead of
// them, and only the touch after that is caught.
TEST(SuperFlightPath, HeavySuperBouncesOffTheCatcherOnce) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, SuperType::Super03, 0);
  ASSERT_TRUE(Release(game));
  const float s = SuperSpeed(0);
  ASSERT_TRUE(RunUntil(game, [&] { return DiscVelocity(game).y < 0; }, 120)) << "it comes back";
  EXPECT_FALSE(P2(game)->HasTheDisc);
  EXPECT_NEAR(DiscObject(game)->Position().y, game.Find("PlayerTwo")->Position().y - 0.5f, 0.15f);
  EXPECT_NEAR(DiscVelocity(game).x, -0.5f * s, 0.2f) << "towards the middle";
  EXPECT_FLOAT_EQ(game.Svc().physics->Gravity().y, 15);
  EXPECT_EQ(game.Get<game::GameManagerBehavior>("$GameManager")->ScorePlayerOne, 0);

  // it falls back into player two's half; player two meets it there
  ASSERT_TRUE(RunUntil(game, [&] { return DiscVelocity(game).y > 0 && DiscObject(game)->Position().y > 1.4f; }, 120));
  const engine::Vec3 d = DiscObject(game)->Position();
  game.Find("PlayerTwo")->SetPosition({d.x - 0.1f, 1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return P2(game)->HasTheDisc; }, 30));
  EXPECT_FLOAT_EQ(game.Svc().physics->Gravity().y, 0) << "the catch ends the fall";
}

TEST(SuperFlightPath, FreezeTakesAnOpenGoalOfTheThrowerAndNothingWhenAllAreFrozen) {
  for (int alreadyFrozen : {2, 3}) {
    SCOPED_TRACE(alreadyFrozen);
    TestGame game(Duel(1, 2));
    game.Load("Map01");
    HoldWithSuper(game, SuperType::Super04, 0);
    const char* own[] = {"GoalBot01", "GoalBot02", "GoalBot03"};
    for (int i = 0; i < alreadyFrozen; ++i) game.Get<game::GoalBehavior>(own[i])->Freeze();
    ASSERT_TRUE(Release(game));
    for (const char* name : own) EXPECT_TRUE(game.Get<game::GoalBehavior>(name)->IsFrozen) << name;
    for (const char* name : {"GoalTop01", "GoalTop02", "GoalTop03"})
      EXPECT_FALSE(game.Get<game::GoalBehavior>(name)->IsFrozen) << "the other side's " << name;
    EXPECT_NEAR(DiscVelocity(game).y, SuperSpeed(0), 1e-3) << "it flies as usual";
  }
}

// The decoy flies the mirrored line, half see-through; the opponent's touch or a goal ends
// it without a point, its thrower's touch does not.
TEST(SuperFlightPath, DecoyMirrorsTheDiscAndEndsWithoutAPoint) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, SuperType::Super06, 0);
  ASSERT_TRUE(Release(game));
  engine::SceneObject* decoy = game.Scene().FindWithTag("DiscShadow");
  ASSERT_NE(decoy, nullptr);
  const engine::Vec2 v = DiscVelocity(game);
  const engine::Vec2 dv = decoy->Get<engine::RigidBody2D>()->Velocity();
  EXPECT_NEAR(dv.x, -v.x, 1e-3);
  EXPECT_NEAR(dv.y, v.y, 1e-3);
  EXPECT_FLOAT_EQ(decoy->Get<engine::SpriteRenderer>()->Tint.a, 0.66f);
  const engine::ObjectId id = decoy->Id();
  game.Run(2);
  ASSERT_TRUE(game.Scene().Alive(id)) << "it starts past its thrower";

  // player two takes the real disc; the decoy runs on into the back of the court
  ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game)->Position().y > 1.0f; }, 120));
  game.Find("PlayerTwo")->SetPosition({DiscObject(game)->Position().x - 0.05f, 1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return P2(game)->HasTheDisc; }, 60));
  ASSERT_TRUE(RunUntil(game, [&] { return !game.Scene().Alive(id); }, 240));
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  EXPECT_EQ(gm->ScorePlayerOne + gm->ScorePlayerTwo, 0);
  EXPECT_TRUE(P2(game)->HasTheDisc) << "the point goes on";
}

TEST(SuperFlightPath, OpponentTouchEndsTheDecoy) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  HoldWithSuper(game, SuperType::Super06, 0);
  ASSERT_TRUE(Release(game));
  engine::SceneObject* decoy = game.Scene().FindWithTag("DiscShadow");
  ASSERT_NE(decoy, nullptr);
  const engine::ObjectId id = decoy->Id();
  ASSERT_TRUE(RunUntil(game, [&] { return decoy->Position().y > 1.0f; }, 120));
  game.Find("PlayerTwo")->SetPosition({decoy->Position().x - 0.05f, 1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return !game.Scene().Alive(id); }, 60));
  EXPECT_FALSE(P2(game)->HasTheDisc) << "a decoy is never caught";
  EXPECT_EQ(game.Get<game::GameManagerBehavior>("$GameManager")->ScorePlayerOne, 0);
}

// Answer a super quickly enough and it flies back as the same kind, still wearing its first
// thrower's trail; answer late and it is a plain throw.
TEST(CounterSuper, AnswerInTheWindowRepeatsTheSuperLaterIsPlain) {
  for (const bool inTime : {true, false}) {
    SCOPED_TRACE(inTime ? "in the window" : "too late");
    TestGame game(Duel(1, 2));
    game.Load("Map01");
    HoldWithSuper(game, SuperType::Super05, 0);
    game.Find("PlayerTwo")->SetPosition({0.036f, 1.805f, 0});
    P1(game)->Super();
    ASSERT_TRUE(RunUntil(game, [&] { return P2(game)->HasTheDisc; }, 120));
    EXPECT_EQ(Disc(game)->SuperId, 5);
    if (!inTime) {
      game.RunSeconds(0.5);
      EXPECT_EQ(Disc(game)->SuperId, 0);
    }
    // player one (the first character) threw it with its own trail
    const size_t ownMarks = Count(game, "SuperEffect02");
    P2(game)->Throw();
    ASSERT_TRUE(RunUntil(game, [&] { return Flying(game); }, 20));
    if (inTime) {
      EXPECT_NEAR(DiscVelocity(game).y, -8, 1e-3) << "the same super, now player two's";
      EXPECT_EQ(game.Find("ScreenEffects")->Get<engine::Animator>()->CurrentState(), "ScreenEffects01");
      game.RunSeconds(0.2);
      EXPECT_GT(Count(game, "SuperEffect01"), 0u) << "with the first thrower's trail";
      EXPECT_EQ(Count(game, "SuperEffect02"), ownMarks);
    } else {
      EXPECT_GT(DiscVelocity(game).y, -6.5f) << "an ordinary throw";
      EXPECT_EQ(Disc(game)->SuperId, 0);
    }
  }
}

// Earning: only others' discs count; charging: not while serving nor cooling down; a catch
// while charging makes the super ready, and a ready super thrown away is lost.
TEST(SuperCycle, CooldownChargeReadyAndLoss) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  game.Run(3);
  game::PlayerBehavior* p1 = P1(game);
  game::PlayerBehavior* p2 = P2(game);
  p1->SPCooldown = 0;
  p1->Throw();  // the serve
  p1->Lift();
  EXPECT_FALSE(p1->IsCastingSP) << "no charge while serving";
  game.RunSeconds(0.5);
  ASSERT_FALSE(p1->IsEngaging);
  p1->SPCooldown = 1;
  p1->Lift();
  EXPECT_FALSE(p1->IsCastingSP) << "no charge while cooling down";

  // player two catches and sends it back; player one charges and catches it
  game.Find("PlayerTwo")->SetPosition({game.Find("PlayerOne")->Position().x + 0.11f, 1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }, 120));
  game.RunSeconds(0.5);
  p2->Throw();
  ASSERT_TRUE(RunUntil(game, [&] { return Flying(game); }, 20));
  p1->SPCooldown = 0;
  ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game)->Position().y < -0.9f; }, 120));
  p1->Lift();
  EXPECT_TRUE(p1->IsCastingSP);
  game.Find("PlayerOne")->SetPosition({DiscObject(game)->Position().x - 0.11f, -1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return p1->HasTheDisc; }, 60));
  EXPECT_TRUE(p1->IsDoingSP) << "caught while charging: ready";
  EXPECT_EQ(game.Find("ScreenEffects")->Get<engine::Animator>()->CurrentState(), "ScreenEffects01");
  game.RunSeconds(1.1);
  EXPECT_FALSE(p1->IsCastingSP) << "the charge lasts a second";

  p1->Throw();  // thrown plainly instead of released
  game.RunSeconds(0.5);
  EXPECT_FALSE(p1->IsDoingSP) << "lost with the follow-through";
  EXPECT_EQ(p1->SPCooldown, 0) << "the player may charge again";
}

TEST(SuperCycle, OnlyOthersDiscsBringTheSuperCloser) {
  TestGame game(Duel(1, 2));
  game.Load("Map01");
  game.Run(3);
  game::PlayerBehavior* p1 = P1(game);
  p1->Throw();
  game.RunSeconds(0.5);
  for (const CurrentPlayer thrower : {CurrentPlayer::PlayerOne, CurrentPlayer::PlayerTwo}) {
    p1->SPCooldown = 1;
    game::BallBehavior* disc = Disc(game);
    ASSERT_NE(disc, nullptr);
    disc->CurrentPlayer = CurrentPlayer::None;
    disc->IsThrownBy = thrower;
    const engine::Vec3 me = game.Find("PlayerOne")->Position();
    DiscObject(game)->SetPosition({me.x + 0.1f, me.y + 0.8f, 0});
    DiscObject(game)->Get<engine::RigidBody2D>()->SetVelocity({0, -4});
    ASSERT_TRUE(RunUntil(game, [&] { return p1->HasTheDisc; }, 60));
    EXPECT_EQ(p1->SPCooldown, thrower == CurrentPlayer::PlayerOne ? 1 : 0);
    p1->Throw();
    game.RunSeconds(0.5);
  }
}

// The shout comes from the character's own list; against the computer player two's is turned
// to read for the human at the bottom.
TEST(SuperCycle, PunchlineIsTheCharactersAndReadsForTheHuman) {
  for (const int opponent : {0, 1}) {
    SCOPED_TRACE(opponent);
    TestGame game({{"Opponent", opponent}, {"P1Character", 1}, {"P2Character", 4}});
    game.Load("Map01");
    game.Run(3);
    game::PlayerBehavior* p2 = P2(game);
    p2->HasTheDisc = true;  // the shout needs a disc in hand, not this one's flight
    p2->Super();
    game.Run(2);
    engine::SceneObject* text = game.Find("PunchlineText");
    ASSERT_NE(text, nullptr);
    const auto& lines = game::PunchlinesData::Punchlines()[3];
    const std::string said = text->Get<game::PunchlineBehavior>()->Text;
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
    const float turn = std::fmod(std::fabs(text->Euler().z), 360.0f);
    EXPECT_NEAR(turn, opponent == 1 ? 0.0f : 180.0f, 1e-3);
  }
}

}  // namespace
