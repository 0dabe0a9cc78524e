// The disc's rules on the first court: the side pull of a lift, the end of a point by
// rebounds or by leaving the court, catches far out, and the training wall's streak.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/GameManagerBehavior.h"

using namespace play_test;

namespace {

// Player one aims left (which also picks the left pull) and lifts: no pull at the release,
// -10 from 0.15 s and a frame later, -30 from the first side-wall contact, none after the catch.
TEST(Lift, SidePullFollowsItsTimelineFromReleaseToCatch) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
  game.Press("LeftP1");  // the press aims, holding the arrow picks the side
  game.Run(2);
  game.Release("LeftP1");
  game.Run(1);
  EXPECT_EQ(p1->LiftDirection, game::Direction::Left);
  EXPECT_FLOAT_EQ(p1->ThrowAngle(), -0.5f);
  game.Press("LiftP1");
  game.Run(1);
  game.Release("LiftP1");
  ASSERT_TRUE(RunUntil(game, [&] { return Disc(game)->IsThrownBy != game::CurrentPlayer::None; }, 20));
  game::BallBehavior* disc = Disc(game);
  EXPECT_FALSE(disc->QuickDisk) << "a lift is never quick";
  const float s = (kFirstCourtDiscSpeed + p1->Power) * 0.875f * 0.8f;
  EXPECT_NEAR(DiscVelocity(game).y, s, 1e-3);
  EXPECT_NEAR(DiscVelocity(game).x, -0.5f * s, 1e-3);
  for (int frame = 0; frame < 9; ++frame) {
    EXPECT_FLOAT_EQ(GravityX(game), 0) << "frame " << frame;
    game.Run(1);
  }
  game.Run(1);
  EXPECT_FLOAT_EQ(GravityX(game), -10);
  EXPECT_EQ(disc->NbCol, 0);
  ASSERT_TRUE(RunUntil(game, [&] { return disc->NbCol == 1; }, 120));
  EXPECT_FLOAT_EQ(GravityX(game), -30);

  // player two steps into the disc's way in its half and catches it
  ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game)->Position().y > 1.0f; }, 120));
  const engine::Vec3 d = DiscObject(game)->Position();
  game.Find("PlayerTwo")->SetPosition({d.x + 0.1f, 1.805f, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }, 60));
  EXPECT_FLOAT_EQ(GravityX(game), 0);
  EXPECT_EQ(disc->LiftPull(), game::Direction::Standby);
}

// A disc of player one in flight, put somewhere and moving at a set velocity.
game::BallBehavior* FlyingDisc(TestGame& game, engine::Vec3 at, engine::Vec2 velocity) {
  game::BallBehavior* disc = Disc(game);
  disc->Throw({0, 1}, game::CurrentPlayer::PlayerOne, 1, false);
  DiscObject(game)->SetPosition(at);
  DiscObject(game)->Get<engine::RigidBody2D>()->SetVelocity(velocity);
  return disc;
}

TEST(PointEnd, TenSideWallReboundsEndThePointNineDoNot) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  game::BallBehavior* disc = FlyingDisc(game, {0, 0.9f, 0}, {6, 0});
  ASSERT_TRUE(RunUntil(game, [&] { return disc->NbCol == 9; }, 600));
  game.Run(10);
  ASSERT_NE(DiscObject(game), nullptr) << "nine rebounds go on";
  EXPECT_EQ(disc->NbCol, 9);
  EXPECT_NEAR(std::fabs(DiscVelocity(game).x), 6, 1e-3) << "rebounds keep the speed";
  EXPECT_EQ(gm->ScorePlayerTwo, 0);
  ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game) == nullptr; }, 60));
  EXPECT_EQ(gm->ScorePlayerTwo, 2) << "the thrower's opponent gets 2";
  EXPECT_EQ(gm->ScorePlayerOne, 0);
}

TEST(PointEnd, ADiscBeyondTheCourtEndsThePointOnTheEdgeItStays) {
  struct Case {
    engine::Vec3 at;
    bool ends;
  } cases[] = {{{0, -5, 0}, false}, {{5, 1, 0}, false}, {{0, -5.05f, 0}, true}, {{-5.05f, 1, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    TestGame game(Duel());
    game.Load("Map01");
    game.Run(3);
    FlyingDisc(game, c.at, {0, 0});
    game.Svc().physics->SetGravity({10, 0});  // a pull must not outlive the disc
    game.Run(1);
    auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
    EXPECT_EQ(DiscObject(game) == nullptr, c.ends);
    EXPECT_EQ(gm->ScorePlayerTwo, c.ends ? 2 : 0);
    EXPECT_FLOAT_EQ(GravityX(game), c.ends ? 0 : 10);
  }
}

// Characters never stand beyond |x| = 2; one that is there when it catches is put back in
// the middle of its line, with or without a disc to take.
TEST(Catch, ACatchFarOutsideTheCourtPutsTheCatcherInTheMiddle) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  engine::SceneObject* o = game.Find("PlayerTwo");
  auto* p2 = o->Get<game::PlayerBehavior>();
  for (float x : {2.5f, -2.1f}) {
    o->SetPosition({x, 1.805f, 0});
    p2->CatchTheDisc();
    EXPECT_FLOAT_EQ(o->Position().x, 0);
    EXPECT_FLOAT_EQ(o->Position().y, 1.805f);
    EXPECT_FALSE(p2->HasTheDisc) << "no disc to take";
  }
  o->SetPosition({1.9f, 1.805f, 0});
  p2->CatchTheDisc();
  EXPECT_FLOAT_EQ(o->Position().x, 1.9f) << "inside the bound it stays";
}

// Against the training wall every pick-up and catch raises the streak and shows it; the
// returned disc counts as the wall's throw, so catching it brings the super closer.
TEST(TrainingWall, ReturnsTheDiscAndCountsConsecutiveCatches) {
  for (int bounce : {0, 1}) {
    SCOPED_TRACE(bounce);
    TestGame game({{"Opponent", 2}, {"P1Character", 1}, {"Bounce", bounce}});
    game.Load("Map01");
    game.Run(3);
    auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
    EXPECT_EQ(p1->ConsecutiveHit, 1) << "the served pick-up counts";
    engine::SceneObject* canvas = game.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->ChildCount(), 1u);
    Tap(game, "ThrowP1");
    ASSERT_TRUE(RunUntil(game, [&] { return Disc(game)->IsThrownBy == game::CurrentPlayer::PlayerTwo; }, 120));
    const engine::Vec2 v = DiscVelocity(game);
    const float speed = Disc(game)->Speed;
    if (bounce == 1) {
      EXPECT_LE(v.y, -speed + 1e-3);
      EXPECT_GE(v.y, -2 * speed - 1e-3);
      EXPECT_LE(std::fabs(v.x), speed + 1e-3);
      continue;  // a random rebound need not come back to the thrower
    }
    EXPECT_NEAR(v.y, -(kFirstCourtDiscSpeed + p1->Power), 1e-3);
    ASSERT_TRUE(RunUntil(game, [&] { return p1->HasTheDisc; }, 120));
    EXPECT_EQ(p1->ConsecutiveHit, 2);
    EXPECT_EQ(p1->SPCooldown, p1->SPMaxCooldown - 1);
  }
}

}  // namespace

namespace {

// The aim moves in half steps within ±1 and shows its picture, except while the throw
// animation owns the picture.
TEST(Catch, AimStepsStopAtTheEdgesAndTheThrowAnimationKeepsItsPicture) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* sprite = game.Get<engine::SpriteRenderer>("PlayerOne");
  ASSERT_TRUE(p1->HasTheDisc);
  EXPECT_EQ(sprite->Sprite.name, "Characters/Player01Aim2");
  struct Step {
    bool right;
    bool shown;
    float angle;
    const char* sprite;
  } steps[] = {{true, true, 0.5f, "Characters/Player01Aim3"},
               {true, true, 1, "Characters/Player01Aim4"},
               {true, false, 1, "Characters/Player01Aim4"},
               {false, true, 0.5f, "Characters/Player01Aim3"}};
  for (const Step& s : steps) {
    EXPECT_EQ(s.right ? p1->IncrementAngle() : p1->DecrementAngle(), s.shown);
    EXPECT_FLOAT_EQ(p1->ThrowAngle(), s.angle);
    EXPECT_EQ(sprite->Sprite.name, s.sprite);
  }
  p1->Throw();
  EXPECT_FALSE(p1->DecrementAngle()) << "the throw animation is on";
  EXPECT_FLOAT_EQ(p1->ThrowAngle(), 0);
  EXPECT_EQ(sprite->Sprite.name, "Characters/Player01Aim3");
}

}  // namespace

namespace {

// The aim poses show the disc in hand and the dash pose is a leap: neither may stay on screen
// once the disc has left or the dash is over.
TEST(Pictures, TheStandingPictureComesBackAfterAThrowAndAfterADash) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* sprite = game.Get<engine::SpriteRenderer>("PlayerOne");
  ASSERT_TRUE(p1->HasTheDisc);
  auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
  Tap(game, "ThrowP1");
  ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }));
  EXPECT_EQ(sprite->Sprite.name, "Characters/Player01") << "after the throw";
  game.Press("ThrowP1");  // without the disc: a dash
  game.Run(1);
  game.Release("ThrowP1");
  EXPECT_EQ(sprite->Sprite.name, "Characters/Player01Dash") << "during the dash";
  game.Run(60);
  EXPECT_FALSE(p1->IsDashing);
  EXPECT_EQ(sprite->Sprite.name, "Characters/Player01") << "after the dash";
}

}  // namespace
