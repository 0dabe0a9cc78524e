// Real play on the first court driven by the players' keys: a rally that ends in a goal,
// the quick-throw window, and the fastest disc against walls and characters.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayTestSupport.h"
#include "game/match/GameManagerBehavior.h"

using namespace play_test;

namespace {

TEST(Rally, ServeThrowCatchReturnAndGoalScoreThatGoalsPoints) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  ASSERT_TRUE(p1 && p2 && gm);
  ASSERT_TRUE(p1->HasTheDisc) << "the served disc is picked up";
  EXPECT_EQ(Disc(game)->CatchCount, 0);
  EXPECT_EQ(p1->SPCooldown, p1->SPMaxCooldown) << "a pick-up is no catch";

  // The press is acted on at once and the disc leaves 0.15 s later, not before.
  game.Press("ThrowP1");
  game.Run(1);
  game.Release("ThrowP1");
  game.Run(7);
  EXPECT_EQ(Disc(game)->CurrentPlayer, game::CurrentPlayer::PlayerOne);
  game.Run(2);
  EXPECT_EQ(Disc(game)->IsThrownBy, game::CurrentPlayer::PlayerOne);
  EXPECT_NEAR(DiscVelocity(game).y, kFirstCourtDiscSpeed + p1->Power, 1e-3);

  ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }));
  game::BallBehavior* disc = Disc(game);
  EXPECT_EQ(disc->CatchCount, 1);
  EXPECT_EQ(disc->LastThrownBy, game::CurrentPlayer::PlayerOne);
  EXPECT_EQ(p2->SPCooldown, p2->SPMaxCooldown - 1);
  // the catch keeps the disc: it rides at the catcher's hand
  game.Run(5);
  const engine::Vec3 hand = game.Find("PlayerTwo")->Position();
  EXPECT_NEAR(DiscObject(game)->Position().x, hand.x - 0.083f, 1e-4);
  EXPECT_NEAR(DiscObject(game)->Position().y, hand.y - 0.2781f, 1e-4);

  // Player one steps aside; player two aims right, off the side wall, past it into a goal.
  game.Press("LeftP1");
  game.Run(60);
  game.Release("LeftP1");
  Tap(game, "RightP2");
  Tap(game, "RightP2");
  EXPECT_FLOAT_EQ(p2->ThrowAngle(), 1.0f);
  Tap(game, "ThrowP2");
  ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game) == nullptr; }));
  EXPECT_EQ(gm->ScorePlayerOne, 0);
  // the disc came back off the right wall into the middle goal
  EXPECT_EQ(gm->ScorePlayerTwo, 5);
  EXPECT_FLOAT_EQ(GravityX(game), 0);
}

// Catch with player two (dashing or standing), then throw after a delay: only a release
// inside the window of a standing catch is quick.
TEST(Rally, AThrowRightAfterACatchIsQuickLaterOrAfterADashCatchItIsNot) {
  struct Case {
    bool dashCatch;
    int framesAfterCatch;
    bool quick;
  } cases[] = {{false, 0, true}, {false, 8, true}, {false, 21, false}, {true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dash " << c.dashCatch << " delay " << c.framesAfterCatch);
    TestGame game(Duel());
    game.Load("Map01");
    game.Run(3);
    auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
    Tap(game, "ThrowP1");
    if (c.dashCatch) {
      ASSERT_TRUE(RunUntil(game, [&] { return DiscObject(game)->Position().y > 0.7f; }));
      game.Press("ThrowP2");  // a dash towards the net, into the disc
      game.Run(1);
      game.Release("ThrowP2");
      EXPECT_TRUE(p2->IsDashing);
    }
    ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }));
    game.Run(c.framesAfterCatch);
    game.Press("ThrowP2");
    game.Run(1);
    game.Release("ThrowP2");
    ASSERT_TRUE(RunUntil(game, [&] { return Disc(game)->IsThrownBy == game::CurrentPlayer::PlayerTwo; }, 20));
    const float s = kFirstCourtDiscSpeed + p2->Power;
    EXPECT_EQ(Disc(game)->QuickDisk, c.quick);
    EXPECT_NEAR(DiscVelocity(game).y, -(c.quick ? 1.2f * s : s), 1e-3);
  }
}

// The heaviest thrower with the fastest disc the rules allow, thrown quickly: it stops on a
// character and rebounds off the walls without ever passing through.
TEST(Rally, TheFastestQuickThrowNeverPassesThroughACharacterOrAWall) {
  TestGame game(Duel(3, 3));
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
  Disc(game)->Speed = 6.15f;  // a disc below 6 grows by 0.25 at most once more
  Tap(game, "ThrowP1");
  ASSERT_TRUE(RunUntil(game, [&] { return p2->HasTheDisc; }));
  Tap(game, "ThrowP2");
  ASSERT_TRUE(RunUntil(game, [&] { return Disc(game)->IsThrownBy == game::CurrentPlayer::PlayerTwo; }, 20));
  const float fastest = (6.15f + p2->Power) * 1.2f;
  EXPECT_NEAR(DiscVelocity(game).y, -fastest, 1e-3);
  ASSERT_TRUE(RunUntil(game, [&] { return p1->HasTheDisc; }, 60)) << "caught, not passed through";

  // Quickly again, now at the widest angle: off the right wall, then on to the top.
  Tap(game, "RightP1");
  Tap(game, "RightP1");
  game.Press("ThrowP1");
  game.Run(1);
  game.Release("ThrowP1");
  float widest = 0;
  for (int i = 0; i < 180 && DiscObject(game); ++i) {
    const engine::Vec3 p = DiscObject(game)->Position();
    widest = std::max(widest, std::fabs(p.x));
    ASSERT_LE(std::fabs(p.x), 1.8f) << "frame " << i;
    ASSERT_LE(std::fabs(p.y), 2.6f) << "frame " << i;
    if (p2->HasTheDisc) break;
    game.Run(1);
  }
  EXPECT_GT(widest, 1.6f) << "the disc reached the side wall";
  EXPECT_TRUE(DiscObject(game) == nullptr || p2->HasTheDisc);
}

}  // namespace
