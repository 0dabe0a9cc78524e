// The match-end ring on the winner's half, the floating texts over the characters and the
// streak count against the training wall.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/court/PunchlineBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// How far from the net the ring lies, around the winner on its back-court line (content).
constexpr float kRingDistance = 2.05f;

// Every test here starts from this match and only the opponent varies: 0 for the duel, 2 for the
// training wall. With MaxSets at 1, a single set written into the match is enough for CheckIfGame
// to bring on the ring.
std::map<std::string, int> Settings(int opponent = 0) {
  return {{"Opponent", opponent}, {"GameMode", 0},    {"MaxScore", 12},   {"MaxSets", 1},
          {"P1Character", 1},     {"P2Character", 2}, {"SelectedMap", 1}, {"Ads", 0}};
}

// Pads to the two digits used in the object names: 3 gives "03", 12 gives "12". Meant for numbers
// from 0 up; the ring uses 1 to 7.
std::string Two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

struct EndCase {
  const char* what;
  int sets1, sets2;
  // Multiplied by kRingDistance to get the expected height: -1 gives y = -2.05, +1 gives y = 2.05.
  float side;  // -1: the bottom half, +1: the top half
};

TEST(DonutCelebration, SevenPiecesOneFifthOfASecondApartOnTheWinnersHalf) {
  const EndCase cases[] = {
      {"player one wins: bottom half", 1, 0, -1},
      {"player two wins: top half", 0, 1, +1},
      {"a draw: top half", 1, 1, +1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(Settings());
    game.Load("Map01");
    game.Run(2);
    auto& gm = *game.Get<game::GameManagerBehavior>("$GameManager");
    // The sets are written straight into the match, so none has to be played. They must be in
    // place before CheckIfGame, which decides the winner's half from them.
    gm.SetPlayerOne = c.sets1;
    gm.SetPlayerTwo = c.sets2;
    const double t0 = game.Time();
    gm.CheckIfGame();

    // Indexed by piece number, so slot 0 stays unused; -1 means not seen yet.
    double appeared[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    for (int frame = 0; frame < 150; ++frame) {
      game.Run(1);
      for (int i = 1; i <= 7; ++i) {
        // Only the first sighting counts: once a time is stored, the check below zero keeps later
        // frames from overwriting it. Times are sampled once a frame, hence the tolerance on the
        // gaps below.
        if (appeared[i] < 0 && game.Find("DonutCelebration" + Two(i))) appeared[i] = game.Time() - t0;
      }
    }
    for (int i = 1; i <= 7; ++i) {
      SCOPED_TRACE("piece " + std::to_string(i));
      // Must stop here on failure: a piece still at -1 would make the gap to its neighbour
      // meaningless, and the lookups below need the piece to exist.
      ASSERT_GE(appeared[i], 0) << "every piece is laid";
      if (i > 1) {
        EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.2, 0.02) << "one piece every 0.2 s";
      }
      engine::SceneObject* piece = game.Find("DonutCelebration" + Two(i));
      engine::SceneObject* shadow = game.Find("DonutShadowCelebration" + Two(i));
      ASSERT_NE(shadow, nullptr) << "each piece has its shadow";
      EXPECT_FLOAT_EQ(piece->Position().y, c.side * kRingDistance) << "the ring sits on the winner's half";
      // Below in court coordinates on both halves, even where the piece is turned over: 1.95 under
      // a piece at 2.05, -2.15 under one at -2.05.
      EXPECT_NEAR(shadow->Position().y, piece->Position().y - 0.1f, 1e-5) << "the shadow stays just below";
      const float turn = c.side > 0 ? 180.0f : 0.0f;
      EXPECT_FLOAT_EQ(piece->LocalEuler().x, turn) << "pieces on the top half are turned over";
      EXPECT_FLOAT_EQ(shadow->LocalEuler().x, turn);
    }
    // Six gaps of 0.2 s. Each gap alone may be off by 0.02, which could add up to 0.12 over the
    // ring; this holds the whole run to 0.02.
    EXPECT_NEAR(appeared[7] - appeared[1], 1.2, 0.02) << "the last piece 1.2 s after the first";
    engine::SceneObject* sparkles = game.Find("VictoryEffectParticles01");
    ASSERT_NE(sparkles, nullptr) << "the sparkles burst with the first piece";
    EXPECT_FLOAT_EQ(sparkles->Position().y, c.side * kRingDistance);
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
  }
}

TEST(FloatingText, ShowsTheTextSetAfterInstantiationAndGoesAfterOneSecond) {
  TestGame game(Settings());
  game.Load("Map01");
  game.Run(2);
  engine::SceneObject* popup = game.Scene().Instantiate("Prefabs/Punchline");
  ASSERT_NE(popup, nullptr);
  engine::SceneObject* text = popup->Child(0);
  ASSERT_NE(text, nullptr);
  auto* punchline = text->Get<game::PunchlineBehavior>();
  ASSERT_NE(punchline, nullptr) << "the first child carries the words";
  // Set after Instantiate but before the next frame, which is the order a caller has to keep for
  // its words to reach the label.
  punchline->Text = "Catch this!";
  // Ids are kept because both objects are destroyed during the test, and a pointer to either could
  // no longer be used to ask whether it is alive.
  const engine::ObjectId id = text->Id(), holder = popup->Id();
  game.Run(1);
  EXPECT_EQ(text->Get<engine::TextLabel>()->Text, "Catch this!") << "the words are read when the text starts";
  game.RunSeconds(0.9);
  EXPECT_TRUE(game.Scene().Alive(id)) << "still up before its second is over";
  // One frame plus 0.9 s is still short of the second; another 0.15 s takes it past 1.05 s.
  game.RunSeconds(0.15);
  EXPECT_FALSE(game.Scene().Alive(id)) << "gone after one second";
  EXPECT_FALSE(game.Scene().Alive(holder)) << "and its holder with it";
}

// A shout over a character by a side wall slides in until its words fit between the walls;
// one in the middle stays over its character, and off the court nothing holds it.
TEST(FloatingText, StaysBetweenTheSideWalls) {
  struct Case {
    const char* what;
    const char* scene;
    // Turn is the rotation about z in degrees; moves tells whether the text is expected to leave
    // x.
    float x, turn;
    const char* words;
    bool moves;
  };
  const Case cases[] = {
      {"by the right wall", "Map01", 1.6f, 0, "YOU CANNOT CATCH THE WIND!", true},
      {"by the left wall, turned for the top", "Map06", -1.7f, 180, "TOO SLOW!", true},
      {"in the middle", "Map02", 0.2f, 0, "HA!", false},
      {"on a screen without walls", "TitleScene", 1.6f, 0, "YOU CANNOT CATCH THE WIND!", false},
  };
  // Half the thickness off the wall's centre: 1.9 - 0.2 / 2 = 1.8. A text centred at 1.6 therefore
  // has only 0.2 to its right before it must slide.
  constexpr float kInnerFace = 1.8f;  // the walls stand at 1.9 and are 0.2 thick
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(Settings());
    game.Load(c.scene);
    game.Run(2);
    engine::SceneObject* popup = game.Scene().Instantiate("Prefabs/Punchline", {c.x, -1.5f, 0}, {0, 0, c.turn});
    ASSERT_NE(popup, nullptr);
    engine::SceneObject* text = popup->Child(0);
    text->Get<game::PunchlineBehavior>()->Text = c.words;
    game.Run(1);
    auto* label = text->Get<engine::TextLabel>();
    ASSERT_EQ(label->Text, c.words);
    EXPECT_GT(label->Outline.a, 0) << "pale words carry a dark rim";
    // Measured from the label after its first frame, once it holds the words. Half the width
    // reaches equally far to both sides of the centre, so the same figure serves the text turned
    // by 180 degrees.
    const float half = game.Svc().render->TextExtent(*label).x * 0.5f;
    const float x = text->Position().x;
    if (!c.moves) {
      EXPECT_FLOAT_EQ(x, c.x) << "words that fit stay over their character";
      continue;
    }
    EXPECT_NE(x, c.x);
    EXPECT_GE(x - half, -kInnerFace) << "inside the left wall";
    EXPECT_LE(x + half, kInnerFace) << "inside the right wall";
    // The absolute value lets one check serve either wall. With a half width of 0.9, the centre
    // must end between 0.75 and 0.9 from the middle: closer in is too far a slide, further out is
    // through the wall.
    EXPECT_LT(kInnerFace - std::abs(x) - half, 0.15f) << "and no further from the wall than needed";
  }
}

TEST(WallStreak, EachPickUpShowsTheCatchesSoFar) {
  TestGame game(Settings(2));  // against the training wall
  game.Load("Map01");
  game.Run(1);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  ASSERT_NE(p1, nullptr);
  engine::SceneObject* number = nullptr;
  // Stops at the first frame in which the number exists, so the checks below see it fresh; the
  // bound makes a serve that is never picked up fail instead of running for ever.
  for (int frame = 0; frame < 60 * 8 && !number; ++frame) {
    game.Run(1);
    number = game.Find("ConsecutiveHitNumber");
  }
  ASSERT_NE(number, nullptr) << "the served disc's pick-up shows the streak";
  game.Run(1);
  EXPECT_EQ(number->Get<engine::TextLabel>()->Text, "0") << "no catch yet before the serve is picked up";
  EXPECT_EQ(p1->ConsecutiveHit, 1) << "the count goes up after it is shown";
  const engine::ObjectId id = number->Id();
  game.RunSeconds(1.05);
  EXPECT_FALSE(game.Scene().Alive(id)) << "the count goes after one second";

  // a run of catches further on shows its own count
  p1->ConsecutiveHit = 4;
  // Called directly, without a throw, so the count shown depends only on the 4 just set: 4 is
  // displayed, then the streak moves on to 5.
  p1->CatchTheDisc();
  game.Run(1);
  number = game.Find("ConsecutiveHitNumber");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->Get<engine::TextLabel>()->Text, "4");
  EXPECT_EQ(p1->ConsecutiveHit, 5);
}

}  // namespace
