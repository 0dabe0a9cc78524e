#include <gtest/gtest.h>

#include "PhysicsRig.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace {

TEST(OverlapPoint, FindsTheEarliestEnabledShapeSensorsIncluded) {
  Rig rig;
  SceneObject& first = rig.Wall("first", {0, 0}, {2, 2}, true);  // a sensor
  SceneObject& second = rig.Wall("second", {0.5f, 0}, {2, 2});
  SceneObject& third = rig.Disc("third", {0.5f, 0}, {0, 0}, 0.5f, BodyType::Kinematic);
  rig.Frame();

  EXPECT_EQ(rig.world.OverlapPoint({0.4f, 0}), first.Id());
  EXPECT_EQ(rig.world.OverlapPointAll({0.4f, 0}), (std::vector<ObjectId>{first.Id(), second.Id(), third.Id()}));
  EXPECT_EQ(rig.world.OverlapPoint({1.4f, 0}), second.Id());
  EXPECT_FALSE(rig.world.OverlapPoint({5, 5}));

  // switched off: not found, at once and after the next step; switched on again: found
  first.Get<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(rig.world.OverlapPoint({0.4f, 0}), second.Id());
  EXPECT_FALSE(rig.world.OverlapPoint({-0.8f, 0}));
  rig.Frame();
  EXPECT_FALSE(rig.world.OverlapPoint({-0.8f, 0}));
  first.Get<BoxCollider2D>()->SetEnabled(true);
  rig.Frame();
  EXPECT_EQ(rig.world.OverlapPoint({-0.8f, 0}), first.Id());

  // an object on its way out, or switched off, is not found either
  second.SetActive(false);
  rig.scene->Destroy(first.Id());
  EXPECT_EQ(rig.world.OverlapPoint({0.4f, 0}), third.Id());
  rig.Frame();
  EXPECT_EQ(rig.world.OverlapPointAll({0.4f, 0}), std::vector<ObjectId>{third.Id()});
}

TEST(OverlapPoint, IsTheSameWhateverThePlaceInMemory) {
  // slots freed and reused must not change who wins: creation order does
  Rig rig;
  std::vector<ObjectId> made;
  for (int i = 0; i < 4; ++i) made.push_back(rig.Wall("w" + std::to_string(i), {0, 0}, {1, 1}).Id());
  rig.scene->Destroy(made[0]);
  rig.scene->Destroy(made[1]);
  rig.Frame();
  ObjectId late = rig.Wall("late", {0, 0}, {1, 1}).Id();  // takes a freed slot
  rig.Frame();
  EXPECT_EQ(rig.world.OverlapPoint({0, 0}), made[2]);
  EXPECT_EQ(rig.world.OverlapPointAll({0, 0}), (std::vector<ObjectId>{made[2], made[3], late}));
}

// Shapes follow the object's world scale and turn; negative scales and half turns about x
// or y mirror them.
TEST(Shapes, FollowWorldScaleTurnAndMirror) {
  struct Case {
    const char* name;
    Vec3 scale, euler;
    Vec2 inside, outside;
  };
  // a box of 1 x 0.2 offset by (1, 0.5) in the object's space, the object at (10, 0)
  const Case cases[] = {
      {"plain", {1, 1, 1}, {0, 0, 0}, {11.4f, 0.5f}, {11.0f, -0.5f}},
      {"scaled", {2, 3, 1}, {0, 0, 0}, {12.9f, 1.5f}, {11.0f, 0.5f}},
      {"negative scale mirrors, the size stays", {-2, 1, 1}, {0, 0, 0}, {7.1f, 0.5f}, {12.9f, 0.5f}},
      {"turned about z", {1, 1, 1}, {0, 0, 90}, {9.5f, 1.4f}, {11.0f, 0.5f}},
      {"mirrored by a half turn about x", {1, 1, 1}, {180, 0, 0}, {11.4f, -0.5f}, {11.0f, 0.5f}},
      {"mirrored by a half turn about y", {1, 1, 1}, {0, 180, 0}, {8.6f, 0.5f}, {11.0f, 0.5f}},
      {"mirrored and turned", {1, 1, 1}, {180, 0, 90}, {9.5f, -1.4f}, {9.5f, 1.0f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Rig rig;
    SceneObject& o = rig.scene->CreateObject("o");
    o.SetLocalPosition({10, 0, 0});
    o.SetLocalScale(k.scale);
    o.SetLocalEuler(k.euler);
    auto* box = o.Add<BoxCollider2D>();
    box->Size = {1, 0.2f};
    box->Offset = {1, 0.5f};
    rig.scene->AwakeTree(o);
    rig.Frame();
    EXPECT_EQ(rig.world.OverlapPoint(k.inside), o.Id());
    EXPECT_FALSE(rig.world.OverlapPoint(k.outside));
  }
}

TEST(Shapes, ScaledToNothingHasNoShapeUntilItGrows) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0}, 0.5f);
  disc.SetLocalScale({0, 0, 1});
  rig.Frame();
  EXPECT_FALSE(rig.world.OverlapPoint({0, 0}));
  disc.SetLocalScale({1, 1, 1});
  rig.Frame();
  EXPECT_EQ(rig.world.OverlapPoint({0.45f, 0}), disc.Id());
  EXPECT_TRUE(rig.log.empty());
}

TEST(Shapes, PolygonsAndEdges) {
  Rig rig;
  // a round outline of 12 corners: more than one physics polygon
  SceneObject& round = rig.scene->CreateObject("round");
  auto* poly = round.Add<PolygonCollider2D>();
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    poly->Points.push_back({std::cos(a), std::sin(a)});
  }
  rig.scene->AwakeTree(round);
  // an edge chain the disc bounces off
  SceneObject& floor = rig.scene->CreateObject("floor");
  floor.Add<EdgeCollider2D>()->Points = {{-5, -3}, {0, -3}, {5, -3}};
  floor.Add<ContactProbe>();
  rig.scene->AwakeTree(floor);
  SceneObject& disc = rig.Disc("disc", {3, 0}, {0, -4});
  rig.Frames(60);

  for (int i = 0; i < 12; ++i) {
    float a = (static_cast<float>(i) + 0.5f) * 3.14159265f / 6.0f;
    EXPECT_EQ(rig.world.OverlapPoint({0.9f * std::cos(a), 0.9f * std::sin(a)}), round.Id()) << i;
  }
  EXPECT_FALSE(rig.world.OverlapPoint({0, -3}));  // segments have no inside
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(ProbeOf(floor).Count("enter"), 1);
  EXPECT_GT(BodyOf(disc).Velocity().y, 3.9f);
  EXPECT_TRUE(rig.log.empty());
}

TEST(Shapes, BadDataSetByCodeIsReportedOnceAndNeverCrashes) {
  Rig rig;
  SceneObject& o = rig.scene->CreateObject("broken");
  auto* poly = o.Add<PolygonCollider2D>();
  poly->Points = {{0, 0}, {1, 0}};  // no area
  o.Add<BoxCollider2D>()->Size = {0, 1};
  auto* edge = o.Add<EdgeCollider2D>();
  edge->Points = {{0, 0}};
  auto* circle = o.Add<CircleCollider2D>();
  circle->Radius = -1;
  circle->Density = -3;
  rig.scene->AwakeTree(o);
  rig.Frames(3);
  ASSERT_EQ(rig.log.size(), 1u);
  for (const char* what : {"PolygonCollider2D", "BoxCollider2D", "EdgeCollider2D", "CircleCollider2D", "broken"})
    EXPECT_NE(rig.log[0].find(what), std::string::npos) << what;

  // a concave outline still collides, as its hull
  poly->Points = {{-1, -1}, {1, -1}, {0, 0}, {1, 1}, {-1, 1}};
  circle->Radius = 0.1f;
  rig.Frame();
  ASSERT_EQ(rig.log.size(), 2u);
  EXPECT_NE(rig.log[1].find("convex"), std::string::npos);
  EXPECT_EQ(rig.world.OverlapPoint({0.8f, 0}), o.Id());
}

}  // namespace
