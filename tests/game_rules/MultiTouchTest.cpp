// Several fingers on the buttons at once: each finger is handled on its own, in the order the
// fingers went down, and a finger that slides off an arrow stops the walking of its half.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RulesSupport.h"
#include "game/control/TouchControlBehavior.h"

using namespace rules_test;

namespace {

// A resumed match serves only after 4 s (and recentres the characters at 1.75 s): until then
// nobody holds the disc, so the arrows walk and the throw buttons dash.
const std::map<std::string, int> kNoDiscYet = Settings({{"GameInProgress", 1}});

void Start(TestGame& game) {
  game.Load("Map01");
  game.Run(3);
}

int Held(TestGame& game, const std::string& arrow) {
  return game.Get<game::TouchControlBehavior>(arrow)->DirectionKeptHolded;
}

game::Direction DirectionOf(const std::string& arrow) {
  return arrow.rfind("Left", 0) == 0 ? game::Direction::Left : game::Direction::Right;
}

TEST(MultiTouch, BothArrowsHeldMoveTheCharacterBothWaysInFingerOrderAndAPressResetsBothCounts) {
  struct Case {
    const char* first;
    const char* second;
  } cases[] = {{"LeftP1", "RightP1"}, {"RightP1", "LeftP1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " first");
    TestGame game(kNoDiscYet);
    Start(game);
    auto* p1 = Character(game, "PlayerOne");
    const float x0 = X(game, "PlayerOne");
    FingerDown(game, 1, PixelOf(game, c.first));
    FingerDown(game, 2, PixelOf(game, c.second));
    game.Run(1);  // the presses
    game.Run(1);  // the first held frame: one step each way
    EXPECT_NEAR(X(game, "PlayerOne"), x0, 1e-5) << "a step left and a step right in the same frame cancel out";
    EXPECT_TRUE(p1->IsMoving);
    EXPECT_EQ(p1->Direction, DirectionOf(c.second)) << "the finger that went down last moves last";
    game.Run(4);
    EXPECT_EQ(Held(game, "LeftP1"), 5) << "each arrow counts its own held frames";
    EXPECT_EQ(Held(game, "RightP1"), 5);
    FingerDown(game, 3, PixelOf(game, c.first));  // a third finger presses one of the arrows
    game.Run(1);
    EXPECT_EQ(Held(game, "LeftP1"), 0) << "a press of either arrow resets both counts";
    EXPECT_EQ(Held(game, "RightP1"), 0);
  }
}

TEST(MultiTouch, AFingerSlidingOffAnArrowStopsThePlayerOfItsHalfOnly) {
  struct Case {
    const char* arrow;  // the finger that slides off
    const char* player;
    const char* otherArrow;  // a finger that keeps the other player walking
    const char* otherPlayer;
    float gapX, gapY;  // empty court between the two arrows of that half
  } cases[] = {{"RightP1", "PlayerOne", "LeftP2", "PlayerTwo", -1.15f, -3.3f},
               {"LeftP1", "PlayerOne", "RightP2", "PlayerTwo", -1.15f, -3.3f},
               {"RightP2", "PlayerTwo", "RightP1", "PlayerOne", 1.15f, 3.3f},
               {"LeftP2", "PlayerTwo", "LeftP1", "PlayerOne", 1.15f, 3.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " slides off");
    TestGame game(kNoDiscYet);
    Start(game);
    auto* slid = Character(game, c.player);
    auto* other = Character(game, c.otherPlayer);
    FingerDown(game, 1, PixelOf(game, c.otherArrow));
    FingerDown(game, 2, PixelOf(game, c.arrow));
    game.Run(5);
    ASSERT_TRUE(slid->IsMoving && other->IsMoving) << "both players walk while their fingers rest on arrows";
    FingerMove(game, 2, PixelOf(c.gapX, c.gapY));
    game.Run(1);
    EXPECT_FALSE(slid->IsMoving) << c.player << " stops on the frame its finger leaves the arrow";
    EXPECT_EQ(slid->Direction, game::Direction::Standby);
    EXPECT_TRUE(other->IsMoving) << c.otherPlayer << " walks on: the finger left an arrow of the other half";
    const float x = X(game, c.player);
    game.Run(3);
    EXPECT_FLOAT_EQ(X(game, c.player), x) << "a finger resting off the arrows walks nobody";
  }
}

TEST(MultiTouch, ThrowButtonsOfBothPlayersPressedInTheSameFrameBothAct) {
  for (bool playerTwoFirst : {true, false}) {
    SCOPED_TRACE(playerTwoFirst ? "player two's finger first" : "player one's finger first");
    TestGame game(kNoDiscYet);
    Start(game);
    FingerDown(game, 1, PixelOf(game, playerTwoFirst ? "ThrowP2" : "ThrowP1"));
    FingerDown(game, 2, PixelOf(game, playerTwoFirst ? "ThrowP1" : "ThrowP2"));
    game.Run(1);
    EXPECT_TRUE(Character(game, "PlayerOne")->IsDashing) << "player one dashes (it has no disc)";
    EXPECT_TRUE(Character(game, "PlayerTwo")->IsDashing) << "player two dashes in the same frame";
  }
}

}  // namespace
