#include <gtest/gtest.h>

#include "PhysicsRig.h"

using namespace physics_test;

namespace {

TEST(Motion, GravityScaleScalesTheWorldsPull) {
  for (float scale : {0.0f, 0.7f, 1.0f}) {
    SCOPED_TRACE(scale);
    Rig rig({4, 0});
    SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0});
    BodyOf(disc).SetGravityScale(scale);
    EXPECT_FLOAT_EQ(BodyOf(disc).GravityScaleValue(), scale);
    rig.Frames(60);
    EXPECT_NEAR(BodyOf(disc).Velocity().x, 4.0f * scale, 0.01f);
    EXPECT_NEAR(BodyOf(disc).Velocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(disc.Position().x, 0.5f * 4.0f * scale, 0.05f);
  }
}

TEST(Motion, NewGravityPullsADiscThatHadComeToRest) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0});
  rig.Frames(180);  // long enough to fall asleep, if sleeping were allowed
  rig.world.SetGravity({0, -3});
  EXPECT_EQ(rig.world.Gravity(), (Vec2{0, -3}));
  rig.Frames(30);
  EXPECT_NEAR(BodyOf(disc).Velocity().y, -1.5f, 0.01f);
  EXPECT_LT(disc.Position().y, -0.3f);
}

TEST(Motion, MovingTheObjectTeleportsItsDynamicBody) {
  Rig rig;
  SceneObject& holder = rig.scene->CreateObject("holder");
  holder.SetLocalPosition({-2, 1, 0});
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0});
  rig.Wall("wall", {0, -1}, {4, 0.2f});
  // held: put at the holder every frame, it stays exactly there whatever its velocity says
  for (int i = 0; i < 30; ++i) {
    holder.SetLocalPosition({-2.0f + 0.05f * static_cast<float>(i), 1, 0});
    disc.SetPosition(holder.Position());
    rig.Frame();
  }
  // the held disc was steered by position alone; its body kept no drift of its own
  EXPECT_NEAR(disc.Position().x, -2.0f + 0.05f * 29, 1e-5f);
  EXPECT_NEAR(disc.Position().y, 1.0f, 1e-5f);

  // thrown from there: it flies from the holder, and meets the wall below
  BodyOf(disc).SetVelocity({0, -6});
  rig.Frames(30);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_NEAR(disc.Position().x, -2.0f + 0.05f * 29, 1e-4f);
  EXPECT_GT(BodyOf(disc).Velocity().y, 5.9f);
}

TEST(Motion, DynamicChildFollowsItsParentWorldPlace) {
  Rig rig;
  SceneObject& parent = rig.scene->CreateObject("parent");
  parent.SetLocalPosition({1, 1, 0});
  SceneObject& disc = rig.scene->CreateObject("disc", &parent);
  disc.Add<RigidBody2D>()->SetVelocity({1, 0});
  disc.Add<CircleCollider2D>()->Radius = 0.1f;
  rig.scene->AwakeTree(parent);
  rig.Frames(60);
  EXPECT_NEAR(disc.Position().x, 2.0f, 0.01f);
  EXPECT_NEAR(disc.Position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(disc.LocalPosition().x, 1.0f, 0.01f);
}

TEST(Motion, ImpulseAndForceChangeTheVelocityAtTheNextStep) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0}, 0.5f);
  float mass = 3.14159265f * 0.25f;  // density 1
  BodyOf(disc).AddImpulse({mass * 2, 0});
  rig.Frame();
  EXPECT_NEAR(BodyOf(disc).Velocity().x, 2.0f, 1e-3f);
  for (int i = 0; i < 60; ++i) {
    BodyOf(disc).AddForce({0, mass});  // 1 unit/s² for one second
    rig.Frame();
  }
  EXPECT_NEAR(BodyOf(disc).Velocity().y, 1.0f, 1e-3f);
}

TEST(Motion, RotatingBodyTurnsItsObject) {
  Rig rig;
  SceneObject& box = rig.scene->CreateObject("box");
  auto* rb = box.Add<RigidBody2D>();
  rb->FixedRotation = false;
  box.Add<BoxCollider2D>();
  rig.scene->AwakeTree(box);
  rig.Frame();
  SceneObject& hammer = rig.Disc("hammer", {-2, 0.4f}, {8, 0});
  (void)hammer;
  rig.Frames(30);
  EXPECT_GT(std::fabs(box.Euler().z), 1.0f);  // hit off centre, it spins
}

// The physics moves a body at most 2 units per step: a long frame must not slow a fast disc.
TEST(Motion, LongFramesAreSplitIntoSubSteps) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {30, 0}, 0.05f);
  rig.Frame(0.1);  // a slow machine
  EXPECT_NEAR(disc.Position().x, 3.0f, 1e-3f);
  Vec3 before = disc.Position();
  rig.Frame(0);  // a still frame moves nothing
  EXPECT_EQ(disc.Position(), before);
  EXPECT_NEAR(BodyOf(disc).Velocity().x, 30.0f, 1e-4f);
}

}  // namespace
