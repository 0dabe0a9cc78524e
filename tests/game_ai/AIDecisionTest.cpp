// What the computer does with the disc in front of it: when it starts to move, the dash to
// meet a straight throw, the decoy, the pause, and what the difficulties change.
#include <gtest/gtest.h>

#include <cmath>

#include "AICourt.h"
#include "engine/time/Clock.h"
#include "game/court/MiddleWallBehavior.h"

using namespace ai_test;
using game::CurrentPlayer;

namespace {

constexpr CurrentPlayer kOne = CurrentPlayer::PlayerOne;
constexpr CurrentPlayer kTwo = CurrentPlayer::PlayerTwo;
constexpr CurrentPlayer kNone = CurrentPlayer::None;

// Hard starts to move once the disc is 0.35 into its half; short of that it neither walks
// after the disc nor walks back to the middle. A disc nobody threw sends it back to the
// middle; the pause stops everything.
TEST(ComputerReaction, MovesOnlyOnceTheRivalsDiscIsPastTheWindow) {
  enum class Seen { Still, TowardsDisc, BackToMiddle };
  struct Case {
    const char* name;
    CurrentPlayer side;
    CurrentPlayer thrower;
    float discY;  // into the computer's half
    bool paused;
    Seen seen;
  } cases[] = {
      {"short of the window", kTwo, kOne, 0.30f, false, Seen::Still},
      {"past the window", kTwo, kOne, 0.40f, false, Seen::TowardsDisc},
      {"player one, short", kOne, kTwo, 0.30f, false, Seen::Still},
      {"player one, past", kOne, kTwo, 0.40f, false, Seen::TowardsDisc},
      {"nobody's disc", kTwo, kNone, 0.40f, false, Seen::BackToMiddle},
      {"paused", kTwo, kOne, 0.40f, true, Seen::Still},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Court court({.difficulty = 2});
    const float s = c.side == kTwo ? 1.0f : -1.0f;  // the computer's half
    // off its line and off the middle, with the disc further out on the same side
    court.Hand(c.side, {0.6f, s * 1.5f, 0});
    court.PutDisc(c.thrower, {1.1f, s * c.discY, 0});
    if (c.paused) court.game.Svc().clock->SetTimeScale(0);
    court.game.Run(10);
    const engine::Vec3 at = court.Character(c.side)->Position();
    const float walk = court.Player(c.side)->WalkDistance;
    switch (c.seen) {
      case Seen::Still:
        EXPECT_FLOAT_EQ(at.x, 0.6f);
        EXPECT_FLOAT_EQ(at.y, s * 1.5f);
        break;
      case Seen::TowardsDisc:
        EXPECT_NEAR(at.x, 0.6f + 9 * walk, walk + 1e-4f) << "one step a frame from the frame it starts";
        EXPECT_FLOAT_EQ(at.y, s * 1.5f);
        EXPECT_FALSE(court.Player(c.side)->IsDashing);
        break;
      case Seen::BackToMiddle:
        EXPECT_LT(at.x, 0.6f);
        EXPECT_GT(std::fabs(at.y), 1.5f) << "towards its back line";
        break;
    }
  }
}

// The computer decides at its character's turn, as keys are read for a human: its first
// step comes in the frame it starts, then one a frame, and its wishes go through the
// character's intent like a human's.
TEST(ComputerReaction, ItsWishesActInTheFrameTheyAreMade) {
  Court court({.difficulty = 2});
  court.Hand(kTwo, {0.6f, 1.5f, 0});
  court.PutDisc(kOne, {1.1f, 0.4f, 0});
  game::PlayerBehavior* p2 = court.Player(kTwo);
  const float walk = p2->WalkDistance;
  game::CharacterIntent walkRight;
  walkRight.Add(game::CharacterIntent::Wish::WalkRight);
  for (int frame = 1; frame <= 3; ++frame) {
    court.game.Run(1);
    EXPECT_NEAR(court.Character(kTwo)->Position().x, 0.6f + frame * walk, 1e-5f) << "frame " << frame;
    EXPECT_EQ(p2->ActedIntent(), walkRight);
  }
}

// A forerunner straight ahead sends the computer on its back line dashing to the net, two
// times in three per frame, on either side of the court; never while the middle wall in front
// of it is up, nor for a forerunner behind it or too far ahead.
TEST(ComputerReaction, DashesToMeetAStraightThrowUnlessTheMiddleWallIsUp) {
  struct Case {
    CurrentPlayer side;
    int map;
    int wallUp;      // 0: the court has no middle walls
    float ahead;     // of the computer's back line, towards the net
    bool dashes;
  } cases[] = {
      {kTwo, 1, 0, 1.0f, true},  {kOne, 1, 0, 1.0f, true},  {kTwo, 5, 1, 1.0f, true},
      {kOne, 5, 3, 1.0f, true},  {kTwo, 5, 2, 1.0f, false}, {kOne, 5, 2, 1.0f, false},
      {kOne, 1, 0, -0.1f, false}, {kTwo, 1, 0, -0.1f, false}, {kOne, 1, 0, 1.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << game::ToString(c.side) << " map " << c.map << " wall " << c.wallUp
                                    << " forerunner " << c.ahead << " ahead");
    Court court({.difficulty = 0, .map = c.map});
    if (c.wallUp) court.game.Get<game::MiddleWallBehavior>("MiddleWall01")->Order = c.wallUp;
    const CurrentPlayer rival = c.side == kTwo ? kOne : kTwo;
    const float s = c.side == kTwo ? 1.0f : -1.0f;  // the computer's half
    court.Hand(c.side, {0, s * 1.805f, 0});
    court.PutDisc(rival, {0, -s * 1.0f, 0});  // far behind its forerunner, still out of reach
    court.game.Scene().Instantiate("Prefabs/PredictionDisc", {0.05f, s * (1.805f - c.ahead), 0}, {});
    game::PlayerBehavior* p = court.Player(c.side);
    bool dashed = false;
    for (int i = 0; i < 30 && !dashed; ++i) {
      court.game.Run(1);
      dashed = p->IsDashing;
    }
    EXPECT_EQ(dashed, c.dashes);
    const float y = court.Character(c.side)->Position().y;
    if (dashed) {
      court.game.Run(3);
      EXPECT_LT(std::fabs(court.Character(c.side)->Position().y), 1.805f) << "towards the net";
    } else {
      EXPECT_FLOAT_EQ(y, s * 1.805f);
    }
  }
}

// Disc and decoy: the nearer one is followed, the decoy on equal distance.
TEST(ComputerReaction, FollowsTheDecoyWhenItIsNoFurtherThanTheDisc) {
  struct Case {
    float decoyX;
    bool followsDecoy;
  } cases[] = {{0.8f, true}, {0.7f, true}, {0.9f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "decoy at " << c.decoyX);
    Court court({.difficulty = 2});
    court.Hand(kTwo, {0, 1.805f, 0});
    court.PutDisc(kOne, {-0.8f, 0.6f, 0});
    court.PutDecoy(kOne, {c.decoyX, 0.6f, 0});
    court.game.Run(6);
    const float x = court.Character(kTwo)->Position().x;
    if (c.followsDecoy)
      EXPECT_GT(x, 0.05f);
    else
      EXPECT_LT(x, -0.05f);
  }
}

// Characters five and six get the longer dash the moment the computer starts and keep it
// when it stops; the others keep their own.
TEST(ComputerStart, HeavierNumbersGetTheLongerDashForGood) {
  struct Case {
    int character;
    float dash;
  } cases[] = {{4, 0.75f}, {5, 1.1f}, {6, 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character);
    Court court({.p2Character = c.character});
    game::PlayerBehavior* p2 = court.Player(kTwo);
    game::AI* ai = court.Hand(kTwo, {0, 1.805f, 0});
    court.game.Run(1);
    EXPECT_FLOAT_EQ(p2->DashDistance, c.dash);
    ai->SetEnabled(false);
    court.game.Run(5);
    EXPECT_FLOAT_EQ(p2->DashDistance, c.dash);
  }
}

// The strengths by what is stored (and by a level given over it): Easy waits half a second
// with the disc and sometimes dashes early towards a disc far on its left; Hard throws at
// once and never dashes early, and every stored value but Easy and Normal plays as Hard.
TEST(ComputerStrength, StoredDifficultyPicksTheThrowDelayAndTheEarlyDash) {
  struct Case {
    int stored;
    int level;  // given over the stored one; -1 none
    bool waits;
    bool dashesEarly;  // on some seed
  } cases[] = {{0, -1, true, true}, {2, -1, false, false}, {7, -1, false, false},
               {-3, -1, false, false}, {0, 2, false, false}, {2, 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " level " << c.level);
    // Player one holds the served disc: the time to its release.
    {
      Court court({.difficulty = c.stored});
      court.Computer(kOne)->DifficultyOverride = c.level;
      court.Hand(kOne, court.Character(kOne)->Position());
      const double start = court.game.Time();
      for (int i = 0; i < 90 && court.Disc()->IsThrownBy == kNone; ++i) court.game.Run(1);
      // the release follows the throw by 0.15 s
      EXPECT_NEAR(court.game.Time() - start, (c.waits ? 0.5 : 0) + 0.15, 0.05);
    }
    // Player two on the right with the disc well left, in its half but not deep; the
    // chance of an early dash is drawn at the start.
    bool dashedEarly = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Court court({.difficulty = c.stored}, seed);
      court.Computer(kTwo)->DifficultyOverride = c.level;
      court.Hand(kTwo, {1.2f, 1.805f, 0});
      court.PutDisc(kOne, {-0.2f, 0.6f, 0});
      court.game.Run(3);
      if (court.Player(kTwo)->IsDashing)
        dashedEarly = true;
      else
        EXPECT_LT(court.Character(kTwo)->Position().x, 1.2f) << "it walks instead";
    }
    EXPECT_EQ(dashedEarly, c.dashesEarly);
  }
}

// How deep into its half a disc off to the side must be before the computer dashes at it
// rather than walking: Easy waits longest, Hard goes first, and player one measures the same
// depth down from the net.
TEST(ComputerStrength, DeeperDiscsAreDashedAtSoonerTheHarderTheLevel) {
  struct Case {
    float depth;       // of the disc into the computer's half
    bool dashes[3];    // Easy, Normal, Hard
  } cases[] = {
      {0.9f, {false, false, false}},
      {1.1f, {false, false, true}},
      {1.35f, {false, true, true}},
      {1.6f, {true, true, true}},
  };
  for (const Case& c : cases) {
    for (CurrentPlayer side : {kTwo, kOne}) {
      for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(testing::Message() << game::ToString(side) << " level " << level << " depth " << c.depth);
        Court court({.difficulty = level});
        const float s = side == kTwo ? 1.0f : -1.0f;
        // to its right, beyond a step of lining up but nearer than a dash
        court.Hand(side, {0, s * 1.805f, 0});
        court.PutDisc(side == kTwo ? kOne : kTwo, {0.5f, s * c.depth, 0});
        court.game.Run(2);
        game::PlayerBehavior* p = court.Player(side);
        EXPECT_EQ(p->IsDashing, c.dashes[level]);
        EXPECT_GT(court.Character(side)->Position().x, 0) << "towards the disc either way";
      }
    }
  }
}

// After its own throw the computer leaves its disc alone for half a second; then it goes
// after it only while it is within 1 of its own line, otherwise it walks back to the middle.
TEST(ComputerReaction, IgnoresItsOwnThrowForHalfASecondThenOnlyWhenClose) {
  struct Case {
    float discY;
    bool goesAfterIt;
  } cases[] = {{-0.9f, true}, {-0.7f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "disc at y " << c.discY);
    Court court({.difficulty = 2});
    engine::SceneObject* p1 = court.Character(kOne);
    court.Hand(kOne, {0.6f, -1.805f, 0});
    ASSERT_TRUE([&] {
      for (int i = 0; i < 30; ++i) {
        if (court.Disc()->IsThrownBy == kOne) return true;
        court.game.Run(1);
      }
      return false;
    }()) << "Hard throws at once";
    // the throw was asked for 0.15 s before the release: 0.35 s of blindness are left
    court.PutDisc(kOne, {1.2f, c.discY, 0});
    court.game.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(p1->Position().x, 0.6f) << "still blind to its own disc";
    court.game.RunSeconds(0.15);
    const float before = p1->Position().x;
    court.game.Run(6);
    if (c.goesAfterIt)
      EXPECT_GT(p1->Position().x, before);
    else
      EXPECT_LT(p1->Position().x, before);
  }
}

}  // namespace
