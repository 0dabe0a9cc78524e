#include <gtest/gtest.h>

#include "PhysicsRig.h"

using namespace physics_test;

namespace {

TEST(Contacts, ReachBothSidesAfterTheStepWithPointsAndNormals) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {5, 0});
  SceneObject& wall = rig.Wall("wall", {1, 0}, {0.2f, 4});
  // inside the handler the object already stands where the step left it
  float discXAtEnter = 0;
  ProbeOf(disc).onEnter = [&](ContactProbe& p, const Collision&) { discXAtEnter = p.Object().Position().x; };
  rig.Frames(20);

  const Heard* d = ProbeOf(disc).First("enter");
  const Heard* w = ProbeOf(wall).First("enter");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(ProbeOf(wall).Count("enter"), 1);
  EXPECT_EQ(d->c.other, wall.Id());
  EXPECT_EQ(w->c.other, disc.Id());
  EXPECT_FALSE(d->c.isSensor);
  ASSERT_FALSE(d->c.points.empty());
  EXPECT_NEAR(d->c.points[0].x, 0.9f, 0.02f);  // the wall's face
  EXPECT_NEAR(d->c.points[0].y, 0.0f, 0.02f);
  EXPECT_EQ(w->c.points.size(), d->c.points.size());
  // normals point from the hearer towards the other side
  EXPECT_NEAR(d->c.normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(w->c.normal.x, -1.0f, 1e-4f);
  // other's velocity minus ours, before the bounce
  EXPECT_NEAR(d->c.relativeVelocity.x, -5.0f, 1e-3f);
  EXPECT_NEAR(w->c.relativeVelocity.x, 5.0f, 1e-3f);
  EXPECT_GT(discXAtEnter, 0.7f);

  // it bounced and left: both hear the end, once
  EXPECT_LT(BodyOf(disc).Velocity().x, -4.9f);
  EXPECT_EQ(ProbeOf(disc).Count("exit"), 1);
  EXPECT_EQ(ProbeOf(wall).Count("exit"), 1);
  EXPECT_EQ(ProbeOf(disc).Count("trigger-enter"), 0);
}

TEST(Contacts, SensorsGiveTriggerCallbacksOnly) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {5, 0});
  SceneObject& zone = rig.Wall("zone", {1, 0}, {0.5f, 4}, true);
  rig.Frames(40);
  for (SceneObject* o : {&disc, &zone}) {
    EXPECT_EQ(ProbeOf(*o).Count("trigger-enter"), 1) << o->Name();
    EXPECT_EQ(ProbeOf(*o).Count("trigger-exit"), 1) << o->Name();
    EXPECT_EQ(ProbeOf(*o).Count("enter"), 0) << o->Name();
    EXPECT_TRUE(ProbeOf(*o).First("trigger-enter")->c.isSensor);
  }
  EXPECT_EQ(ProbeOf(zone).First("trigger-enter")->c.other, disc.Id());
  EXPECT_NEAR(BodyOf(disc).Velocity().x, 5.0f, 1e-4f);  // passed straight through
  EXPECT_GT(disc.Position().x, 1.5f);
}

// A catch: the contact is heard on both sides but the disc is not thrown back, whichever
// side refuses the response.
TEST(Contacts, RefusedResponseLetsTheDiscThroughButBothSidesHearIt) {
  for (bool wallRefuses : {true, false}) {
    SCOPED_TRACE(wallRefuses ? "wall refuses" : "disc refuses");
    Rig rig;
    SceneObject& disc = rig.Disc("disc", {0, 0}, {5, 0});
    SceneObject& wall = rig.Wall("catcher", {1, 0}, {0.2f, 4});
    if (wallRefuses)
      ProbeOf(wall).refuse = disc.Id();
    else
      ProbeOf(disc).refuse = wall.Id();
    rig.Frames(40);
    EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
    EXPECT_EQ(ProbeOf(wall).Count("enter"), 1);
    EXPECT_NEAR(BodyOf(disc).Velocity().x, 5.0f, 1e-3f);
    EXPECT_GT(disc.Position().x, 1.5f);
  }
}

// Slow discs too: they must not stop dead at a wall.
TEST(Contacts, ElasticDiscKeepsItsSpeedOverAHundredRebounds) {
  for (Vec2 v : {Vec2{9, 1}, Vec2{0.6f, 0.05f}}) {
    SCOPED_TRACE(v.x);
    Rig rig;
    SceneObject& disc = rig.Disc("disc", {0, 0}, v);
    rig.Wall("left", {-1, 0}, {0.1f, 100});
    rig.Wall("right", {1, 0}, {0.1f, 100});
    while (ProbeOf(disc).Count("enter") < 100 && rig.scheduler.Now() < 400) rig.Frame();
    ASSERT_EQ(ProbeOf(disc).Count("enter"), 100);
    EXPECT_NEAR(BodyOf(disc).Velocity().Length(), v.Length(), v.Length() * 0.01f);
    EXPECT_NEAR(BodyOf(disc).Velocity().y, v.y, v.Length() * 0.001f);  // no friction: the part along the wall stays
    EXPECT_LT(std::fabs(disc.Position().x), 1.0f);
  }
}

// A fast disc meets thin obstacles at every phase of the frame: it must never come out on
// the far side.
TEST(Contacts, FastDiscNeverTunnelsThroughThinWallsOrCharacters) {
  struct Case {
    const char* name;
    BodyType obstacle;
  };
  for (Case k : {Case{"static wall", BodyType::Static}, Case{"kinematic character", BodyType::Kinematic},
                 Case{"dynamic character", BodyType::Dynamic}}) {
    for (int phase = 0; phase < 10; ++phase) {
      SCOPED_TRACE(std::string(k.name) + " phase " + std::to_string(phase));
      Rig rig;
      SceneObject& disc = rig.Disc("disc", {-1.0f + phase * 0.025f, 0}, {15, 0}, 0.05f);
      SceneObject& wall = rig.Wall("wall", {1, 0}, {0.05f, 2});
      if (k.obstacle != BodyType::Static) {
        auto* rb = wall.Add<RigidBody2D>();
        rb->Type = k.obstacle;
        rb->Bullet = false;
      }
      rig.Frames(30);
      EXPECT_LT(disc.Position().x, 1.0f);
      EXPECT_GE(ProbeOf(disc).Count("enter"), 1);
    }
  }
}

TEST(Contacts, KinematicBodyMovedByPositionMeetsAFlyingDisc) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {3, 0});
  SceneObject& player = rig.Wall("player", {2, 0}, {0.4f, 0.4f});
  player.Add<RigidBody2D>()->Type = BodyType::Kinematic;
  for (int i = 0; i < 40; ++i) {
    Vec3 p = player.Position();
    player.SetPosition({p.x - 0.05f, p.y, 0});  // walks towards the disc, by position
    rig.Frame();
  }
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(ProbeOf(player).Count("enter"), 1);
  EXPECT_LT(BodyOf(disc).Velocity().x, -2.9f);  // bounced, with no energy from the walk
  EXPECT_GT(BodyOf(disc).Velocity().x, -3.1f);
}

TEST(Contacts, KinematicBodyTeleportedOntoARestingDiscIsHeard) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0});
  SceneObject& player = rig.Wall("player", {2, 0}, {0.4f, 0.4f});
  player.Add<RigidBody2D>()->Type = BodyType::Kinematic;
  rig.Frames(60);
  player.SetPosition({0.2f, 0, 0});
  rig.Frames(2);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(ProbeOf(player).Count("enter"), 1);
}

TEST(Contacts, DestroyedObjectLosesItsBodyAndTheOtherSideHearsTheEnd) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0}, 0.3f);
  SceneObject& wall = rig.Wall("wall", {0.35f, 0}, {0.2f, 2});  // already touching
  ObjectId wallId = wall.Id();
  rig.Frames(2);
  ASSERT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(rig.world.BodyCount(), 2u);

  rig.scene->Destroy(wallId);
  rig.Frames(2);
  EXPECT_EQ(rig.world.BodyCount(), 1u);
  ASSERT_EQ(ProbeOf(disc).Count("exit"), 1);
  EXPECT_EQ(ProbeOf(disc).First("exit")->c.other, wallId);

  BodyOf(disc).SetVelocity({5, 0});
  rig.Frames(30);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);  // nothing left to meet
  EXPECT_GT(disc.Position().x, 2.0f);
}

// Handlers run after the step, so they may destroy, steer, reshape and change gravity.
TEST(Contacts, HandlersMayDestroyAndSteerDuringDispatch) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {5, 0});
  SceneObject& wall = rig.Wall("wall", {1, 0}, {0.2f, 4});
  ObjectId wallId = wall.Id();
  ContactProbe* wallProbe = &ProbeOf(wall);
  int wallHeard = 0;
  wallProbe->onEnter = [&](ContactProbe&, const Collision&) { ++wallHeard; };
  ProbeOf(disc).onEnter = [&](ContactProbe& p, const Collision& c) {
    p.GetScene().Destroy(c.other);
    p.Object().Get<RigidBody2D>()->SetVelocity({0, 2});
    p.Object().Get<CircleCollider2D>()->Radius = 0.2f;
    rig.world.SetGravity({0, -1});
  };
  rig.Frames(20);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
  EXPECT_EQ(wallHeard, 0);  // the disc heard first and destroyed it: it hears nothing
  EXPECT_EQ(rig.scene->Get(wallId), nullptr);
  EXPECT_EQ(rig.world.BodyCount(), 1u);
  EXPECT_NEAR(BodyOf(disc).Velocity().x, 0.0f, 1e-4f);
  EXPECT_GT(BodyOf(disc).Velocity().y, 1.5f);  // set in the handler, pulled by the new gravity since
  EXPECT_LT(BodyOf(disc).Velocity().y, 2.0f);
}

// A lob grows and shrinks the disc every frame: the shapes are rebuilt, but a contact that
// goes on is not heard to end and begin again.
TEST(Contacts, ReshapingDoesNotRepeatAContactThatGoesOn) {
  Rig rig;
  SceneObject& disc = rig.Disc("disc", {0, 0}, {0, 0});
  SceneObject& zone = rig.Wall("zone", {0, 0}, {2, 2}, true);
  for (int i = 0; i < 30; ++i) {
    float s = 1.0f + 0.02f * static_cast<float>(i % 5);
    disc.SetLocalScale({s, s, 1});
    zone.SetLocalScale({s, 1, 1});
    rig.Frame();
  }
  EXPECT_EQ(ProbeOf(disc).Count("trigger-enter"), 1);
  EXPECT_EQ(ProbeOf(disc).Count("trigger-exit"), 0);
  EXPECT_EQ(ProbeOf(zone).Count("trigger-enter"), 1);

  // turning it into a solid body is a new kind of contact: the trigger ends
  zone.Get<BoxCollider2D>()->IsTrigger = false;
  zone.Get<ContactProbe>()->refuseAll = true;
  rig.Frames(2);
  EXPECT_EQ(ProbeOf(disc).Count("trigger-exit"), 1);
  EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
}

TEST(Contacts, SwitchedOffColliderOrObjectTakesNoPart) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&, bool)> setOn;
  };
  std::vector<Case> cases = {
      {"collider", [](SceneObject& o, bool on) { o.Get<BoxCollider2D>()->SetEnabled(on); }},
      {"object", [](SceneObject& o, bool on) { o.SetActive(on); }},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.name);
    Rig rig;
    SceneObject& disc = rig.Disc("disc", {0, 0}, {5, 0});
    SceneObject& wall = rig.Wall("wall", {1, 0}, {0.2f, 4});
    k.setOn(wall, false);
    rig.Frames(30);
    EXPECT_EQ(ProbeOf(disc).Count("enter"), 0);
    EXPECT_GT(disc.Position().x, 2.0f);

    k.setOn(wall, true);
    BodyOf(disc).SetVelocity({-5, 0});
    rig.Frames(30);
    EXPECT_EQ(ProbeOf(disc).Count("enter"), 1);
    EXPECT_GT(disc.Position().x, 1.1f);  // bounced back off the far face
  }
}

}  // namespace
