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

// A key pressed in a frame acts in that frame: the character reads its side's wishes at its
// own turn, after the keys and touches of the frame were handed to the buttons.
TEST(Controls, APressActsInTheFrameOfThePress) {
  enum class Seen { Dashing, Charging, AimedRight, AimedLeft, Throwing };
  struct Case {
    const char* name;
    bool withDisc;
    const char* key;  // or a finger on the right arrow when null
    Seen seen;
  } cases[] = {
      {"throw key without the disc", false, "ThrowP1", Seen::Dashing},
      {"lift key without the disc", false, "LiftP1", Seen::Charging},
      {"right arrow with the disc", true, "RightP1", Seen::AimedRight},
      {"left arrow with the disc", true, "LeftP1", Seen::AimedLeft},
      {"finger on the right arrow", true, nullptr, Seen::AimedRight},
      {"throw key with the disc", true, "ThrowP1", Seen::Throwing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game(c.withDisc ? std::map<std::string, int>{} : kNoDiscYet);
    game.Load("Map01");
    game.Run(3);
    auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
    ASSERT_EQ(p1->HasTheDisc, c.withDisc);
    p1->SPCooldown = 0;  // the super may be charged
    if (c.key) {
      game.Press(c.key);
    } else {
      const engine::Vec2 arrow = Pixel(-0.75f, -3.1f);  // "RightP1"
      game.input.queue.push_back(engine::InputEvent::TouchDown(1, arrow.x, arrow.y));
    }
    game.Run(1);
    switch (c.seen) {
      case Seen::Dashing: EXPECT_TRUE(p1->IsDashing); break;
      case Seen::Charging: EXPECT_TRUE(p1->IsCastingSP); break;
      case Seen::AimedRight: EXPECT_FLOAT_EQ(p1->ThrowAngle(), 0.5f); break;
      case Seen::AimedLeft: EXPECT_FLOAT_EQ(p1->ThrowAngle(), -0.5f); break;
      case Seen::Throwing: EXPECT_TRUE(p1->IsInvoking("ThrowBallAfterDelay")); break;
    }
    EXPECT_EQ(p1->ActedFrame(), game.Svc().clock->Frame() - 1) << "acted on in the frame just run";
  }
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
