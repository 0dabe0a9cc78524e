#include <gtest/gtest.h>

#include "PhysicsRig.h"

using namespace physics_test;

namespace {

// What a finger touches does not depend on the order things were made in.
TEST(PickPoint, SensorsFirstThenTheSmallestThenTheEarliest) {
  struct Case {
    const char* name;
    bool bigFirst;  // the full-screen box is made before the small one
  };
  for (const Case& k : {Case{"backdrop made first", true}, Case{"backdrop made last", false}}) {
    SCOPED_TRACE(k.name);
    Rig rig;
    ObjectId backdrop, answer;
    if (k.bigFirst) backdrop = rig.Wall("backdrop", {0, 0}, {20, 20}, true).Id();
    answer = rig.Wall("answer", {1, 0}, {1.5f, 0.5f}, true).Id();
    if (!k.bigFirst) backdrop = rig.Wall("backdrop", {0, 0}, {20, 20}, true).Id();
    SceneObject& solid = rig.Wall("solid", {1, 0}, {0.2f, 0.2f});  // smaller, but no touch area
    rig.Frame();
    EXPECT_EQ(rig.world.PickPoint({1, 0}), answer);
    EXPECT_EQ(rig.world.PickPoint({-3, 0}), backdrop);
    // off, the answer gives way to what lies under it; a solid shape only counts alone
    rig.scene->Find("answer")->Get<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(rig.world.PickPoint({1, 0}), backdrop);
    rig.scene->Find("backdrop")->Get<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(rig.world.PickPoint({1, 0}), solid.Id());
    EXPECT_FALSE(rig.world.PickPoint({-3, 0}));
  }
}

TEST(PickPoint, EqualShapesGoToTheEarliest) {
  Rig rig;
  ObjectId first = rig.Wall("first", {0, 0}, {1, 1}, true).Id();
  rig.Wall("second", {0.2f, 0}, {1, 1}, true);
  rig.Frame();
  EXPECT_EQ(rig.world.PickPoint({0.1f, 0}), first);
}

}  // namespace
