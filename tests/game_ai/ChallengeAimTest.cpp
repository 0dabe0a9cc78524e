// The computer's planning of throws in a challenge: straight flights folded by the side walls,
// lobs that bend their way, and what is in the way.
#include <gtest/gtest.h>

#include "game/court/ChallengeAim.h"

namespace {

using game::AimBox;
using game::Flight;
using game::ThrowChoice;

struct Fold {
  float fromX, aim, y, x;
};

TEST(ChallengeAim, StraightFlightsFoldOffTheSideWalls) {
  const Fold cases[] = {
      {0.0f, 0.0f, 2.0f, 0.0f},      // straight up
      {0.0f, 0.5f, 2.0f, 1.0f},      // half a unit aside per unit up
      {0.0f, 1.0f, 2.0f, 1.4f},      // one bounce off the right wall at 1.7
      {0.0f, -1.0f, 2.0f, -1.4f},    // and the same on the left
      {0.0f, 1.0f, 7.0f, 0.2f},      // two bounces
      {1.7f, 0.0f, 3.0f, 1.7f},      // along the wall
  };
  for (const Fold& c : cases) {
    EXPECT_NEAR(game::PathX({c.fromX, 0}, c.aim, c.y, 1.7f), c.x, 1e-4f) << c.fromX << " " << c.aim << " " << c.y;
    // with no pull the stepped crossing lands where the folded line does
    EXPECT_NEAR(game::CrossingX({c.fromX, 0}, {c.aim * 5, 5}, 0, false, 1.7f, c.y), c.x, 0.03f);
  }
}

TEST(ChallengeAim, ALobBendsTheWayItIsPulledAndHarderAfterAWall) {
  Flight f;
  f.from = {0, -1.6f};
  const float straight = game::FlightPath(f, {0, 0}).back().x;
  const float left = game::FlightPath(f, {0, -1}).back().x;
  const float right = game::FlightPath(f, {0, 1}).back().x;
  EXPECT_NEAR(straight, 0, 1e-4f);
  EXPECT_LT(left, -0.3f);
  EXPECT_NEAR(right, -left, 1e-3f);
  // a lob pulled into a wall bounces along it, never further out than it came in
  const float along = game::CrossingX({-1.5f, 0}, {0, -4}, -8, false, 1.7f, -2);
  EXPECT_GE(along, -1.7f);
  EXPECT_LE(along, -1.45f);
  // a lob whose pull triples at the wall it meets is swept further back from it
  const float once = game::CrossingX({1.0f, 0}, {8, 4}, -20, false, 1.7f, 0.6f);
  const float tripled = game::CrossingX({1.0f, 0}, {8, 4}, -20, true, 1.7f, 0.6f);
  EXPECT_LT(tripled, once - 0.03f);
}

TEST(ChallengeAim, OnlyThrowsThatMeetTheTargetFirstCount) {
  Flight f;
  f.from = {0, -1.6f};
  const AimBox target{{0, 2}, {0.2f, 0.2f}, true};
  const std::vector<ThrowChoice> open = game::ThrowsThatHit(f, {target}, false);
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.front().aim, 0);  // the surest: straight at its middle
  // a bumper in front takes the straight throw away, and a throw that ends in it never counts
  const AimBox bumper{{0, 1}, {0.4f, 0.08f}, false};
  for (const ThrowChoice& c : game::ThrowsThatHit(f, {target, bumper}, true)) {
    EXPECT_NE(game::FirstBoxOnPath(game::FlightPath(f, c), {target, bumper}), 1);
    EXPECT_FALSE(c.aim == 0 && c.lob == 0);
  }
  // behind a wall across the court no throw reaches it; the nearest miss is still straight at it
  const AimBox wall{{0, 1}, {2, 0.1f}, false};
  EXPECT_TRUE(game::ThrowsThatHit(f, {target, wall}, true).empty());
  EXPECT_EQ(game::NearestAim(f, target), 0.0f);
}

}  // namespace
