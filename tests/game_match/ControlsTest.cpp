// Player one's keys and touches reach the character through the on-screen buttons.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MatchTestSupport.h"
#include "engine/input/InputEvent.h"
#include "engine/time/Clock.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"

using testing_support::TestGame;

namespace {

// A resumed match serves only 4 s after the start: until then player one has no disc, so the
// arrows walk and the throw key dashes.
const std::map<std::string, int> kNoDiscYet = {{"GameInProgress", 1}};

// Window pixels of a world point: the court camera shows 4 units across 540 pixels.
engine::Vec2 Pixel(float x, float y) { return {270 + x * 135.0f, 480 - y * 135.0f}; }

TEST(Controls, HeldArrowKeyWalksAndItsReleaseStops) {
  TestGame game(kNoDiscYet);
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  const float x0 = game.Find("PlayerOne")->Position().x;
  game.Press("RightP1");
  game.Run(1);  // the press itself does not walk
  EXPECT_FLOAT_EQ(game.Find("PlayerOne")->Position().x, x0);
  game.Run(10);
  EXPECT_NEAR(game.Find("PlayerOne")->Position().x, x0 + 10 * p1->WalkDistance, 1e-4);
  EXPECT_TRUE(p1->IsMoving);
  EXPECT_EQ(p1->Direction, game::Direction::Right);
  game.Release("RightP1");
  game.Run(1);
  EXPECT_FALSE(p1->IsMoving);
  EXPECT_EQ(p1->Direction, game::Direction::Standby);
}

TEST(Controls, ThrowKeyWithoutTheDiscDashesTowardsTheNetAndBack) {
  TestGame game(kNoDiscYet);
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  game.Press("ThrowP1");
  game.Run(1);
  EXPECT_TRUE(p1->IsDashing);
  game.Release("ThrowP1");
  game.Run(60);
  EXPECT_FALSE(p1->IsDashing);
  EXPECT_NEAR(game.Find("PlayerOne")->Position().y, -0.805f, 0.1f);
  game.Press("ThrowP1");  // off the line: back to it
  game.Run(60);
  EXPECT_NEAR(game.Find("PlayerOne")->Position().y, -1.805f, 0.1f);
}

TEST(Controls, FingerOnAnArrowWalksAndSlidingOffStopsThatHalf) {
  TestGame game(kNoDiscYet);
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  const float x0 = game.Find("PlayerOne")->Position().x;
  const engine::Vec2 arrow = Pixel(-0.75f, -3.1f);  // "RightP1"
  game.input.queue.push_back(engine::InputEvent::TouchDown(1, arrow.x, arrow.y));
  game.Run(6);
  EXPECT_GT(game.Find("PlayerOne")->Position().x, x0);
  EXPECT_TRUE(p1->IsMoving);
  const engine::Vec2 gap = Pixel(-1.15f, -3.3f);  // between the two arrows
  game.input.queue.push_back(engine::InputEvent::TouchMove(1, gap.x, gap.y));
  game.Run(1);
  EXPECT_FALSE(p1->IsMoving);
  game.input.queue.push_back(engine::InputEvent::TouchUp(1, gap.x, gap.y));
  game.Run(1);
}

TEST(Controls, TapOnTheCourtTogglesThePause) {
  TestGame game;
  game.Load("Map01");
  game.Run(3);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  const engine::Vec2 middle = Pixel(0.3f, 0.5f);
  for (bool paused : {true, false}) {
    game.input.queue.push_back(engine::InputEvent::TouchDown(1, middle.x, middle.y));
    game.Run(1);
    game.input.queue.push_back(engine::InputEvent::TouchUp(1, middle.x, middle.y));
    game.Run(2);
    EXPECT_EQ(gm->IsPaused, paused);
    EXPECT_DOUBLE_EQ(game.Svc().clock->TimeScale(), paused ? 0.0 : 1.0);
  }
}

}  // namespace

// A second human at the desk walks player two with its own keys; against the computer those
// keys do nothing, since player two's buttons are gone.
TEST(Controls, PlayerTwoKeysDriveAHumanPlayerTwoOnly) {
  for (int opponent : {0, 1}) {
    SCOPED_TRACE(opponent);
    TestGame game({{"Opponent", opponent}});
    game.Load("Map01");
    game.Run(3);
    auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
    ASSERT_NE(p2, nullptr);
    const float x0 = game.Find("PlayerTwo")->Position().x;
    game.Press("LeftP2");
    game.Run(11);
    const float walked = opponent == 0 ? -10 * p2->WalkDistance : 0.0f;
    EXPECT_NEAR(game.Find("PlayerTwo")->Position().x, x0 + walked, 1e-4);
    game.Release("LeftP2");
  }
}
