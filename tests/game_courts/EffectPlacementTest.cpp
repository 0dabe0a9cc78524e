// Where the disc's effects land on each court: the wall spark on the face of the wall that was
// hit, the goal burst inside the goal it entered.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/court/BallBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

struct Box {
  float left, right, bottom, top;
};

Box BoxOf(TestGame& game, const std::string& name) {
  engine::SceneObject* o = game.Find(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return {};
  const engine::Vec2 half = o->Get<engine::BoxCollider2D>()->Size * 0.5f;
  const engine::Vec3 at = o->Position();
  return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

// A court with player one's disc put in flight from `at` with `velocity`.
void Fly(TestGame& game, int map, engine::Vec3 at, engine::Vec2 velocity) {
  game.Load("Map0" + std::to_string(map));
  game.Run(3);
  engine::SceneObject* disc = game.Scene().FindWithTag("Disc");
  ASSERT_NE(disc, nullptr);
  disc->Get<game::BallBehavior>()->Throw({0, 1}, game::CurrentPlayer::PlayerOne, 1, false);
  disc->SetPosition(at);
  disc->Get<engine::RigidBody2D>()->SetVelocity(velocity);
}

engine::SceneObject* RunUntilFound(TestGame& game, const std::string& name) {
  for (int i = 0; i < 120 && !game.Find(name); ++i) game.Run(1);
  return game.Find(name);
}

class WallSpark : public ::testing::TestWithParam<int> {};

// Court 2's catalogue distance lies well inside its walls: the spark must follow the walls.
TEST_P(WallSpark, SitsOnTheFaceOfEitherWall) {
  const int map = GetParam();
  struct Case {
    const char* wall;
    float side, up;
  } cases[] = {{"WallRight", 1, -1}, {"WallLeft", -1, -1}, {"WallRight", 1, 1}, {"WallLeft", -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wall) + (c.up > 0 ? " going up" : " going down"));
    TestGame game({{"Opponent", 0}, {"SelectedMap", map}});
    Fly(game, map, {0.9f * c.side, 0.9f, 0}, {5 * c.side, c.up});
    engine::SceneObject* fx = RunUntilFound(game, "WallHitEffect");
    ASSERT_NE(fx, nullptr);
    const Box wall = BoxOf(game, c.wall);
    const float face = c.side > 0 ? wall.left : wall.right;
    // the sparks and the ring start from the contact, whichever way the effect is mirrored
    for (size_t i = 0; i < fx->ChildCount(); ++i) {
      const engine::Vec3 from = fx->Child(i)->Position();
      EXPECT_NEAR(from.x, face, 0.02f) << fx->Child(i)->Name();
      EXPECT_NEAR(from.y, game.Scene().FindWithTag("Disc")->Position().y, 0.15f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Courts, WallSpark, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "Map0" + std::to_string(info.param); });

// A disc in a corner goal puts the fireball inside that goal, never over the side wall.
TEST(GoalBurst, StaysInsideTheGoalItEntered) {
  struct Case {
    int map;
    const char* goal;
    engine::Vec3 at;
    engine::Vec2 velocity;
  } cases[] = {{1, "GoalBot01", {-1.68f, -1.9f, 0}, {0, -5}},
               {2, "GoalTop03", {1.68f, 1.9f, 0}, {0, 5}},
               {4, "GoalBot01", {-1.68f, -1.9f, 0}, {0, -5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Map0") + std::to_string(c.map) + " " + c.goal);
    TestGame game({{"Opponent", 0}, {"SelectedMap", c.map}});
    Fly(game, c.map, c.at, c.velocity);
    const Box goal = BoxOf(game, c.goal);
    engine::SceneObject* fx = RunUntilFound(game, "GoalExplosionEffect");
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->FindChild("Ring"), nullptr);
    const engine::Vec3 fire = fx->FindChild("Ring")->Position();
    EXPECT_GE(fire.x - 0.4f, goal.left - 1e-3f);
    EXPECT_LE(fire.x + 0.4f, goal.right + 1e-3f);
    EXPECT_GE(fire.y, goal.bottom);
    EXPECT_LE(fire.y, goal.top);
  }
}

}  // namespace
