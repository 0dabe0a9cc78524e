/*
 * Creates physics components from short YAML texts through the component registry, the way content
 * is loaded, without building a physics world. One test checks that fields reach the members of
 * the right component and that omitted ones take their defaults. The other checks that bad content
 * throws a ContentError naming both the problem and the file. Both go through Loader, which has to
 * register the physics types before anything can be created by name.
 */
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"

using namespace engine;

namespace {

struct Loader {
  ComponentRegistry registry;
  // The file name given here is the one error messages must repeat; the bad-content test looks for
  // it.
  LoadContext ctx{"test.yaml", {}, {}, {}};
  Loader() { RegisterPhysicsComponents(registry); }
  // The registry returns a base pointer; the cast gives null when the type name produced something
  // other than a T.
  template <class T>
  std::unique_ptr<T> Make(const std::string& type, const std::string& fields) {
    YAML::Node n = YAML::Load(fields);
    auto c = registry.Create(type, n, n, ctx);
    return std::unique_ptr<T>(dynamic_cast<T*>(c.release()));
  }
};

TEST(PhysicsComponents, FieldsAreReadByName) {
  Loader l;
  // Bullet, FixedRotation, GravityScale and Type are all set to something other than the defaults
  // checked below, so a field that was silently ignored would fail here.
  auto rb = l.Make<RigidBody2D>(
      "RigidBody2D", "{Type: Kinematic, GravityScale: 0.7, Bullet: false, FixedRotation: false, LinearDamping: 2}");
  ASSERT_TRUE(rb);
  EXPECT_EQ(rb->Type, BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb->GravityScale, 0.7f);
  EXPECT_FALSE(rb->Bullet);
  EXPECT_FALSE(rb->FixedRotation);
  EXPECT_FLOAT_EQ(rb->LinearDamping, 2);
  // An enum may also be given as a number, counted from zero: Dynamic 0, Kinematic 1, Static 2.
  EXPECT_EQ(l.Make<RigidBody2D>("RigidBody2D", "{Type: 2}")->Type, BodyType::Static);

  auto defaults = l.Make<RigidBody2D>("RigidBody2D", "{}");
  EXPECT_EQ(defaults->Type, BodyType::Dynamic);
  EXPECT_TRUE(defaults->Bullet);
  EXPECT_TRUE(defaults->FixedRotation);
  EXPECT_FLOAT_EQ(defaults->GravityScale, 1);

  auto box = l.Make<BoxCollider2D>(
      "BoxCollider2D", "{Size: [1.2, 0.3], Offset: [0, 1], IsTrigger: true, Restitution: 1, Friction: 0, Density: 2}");
  EXPECT_EQ(box->Size, (Vec2{1.2f, 0.3f}));
  EXPECT_EQ(box->Offset, (Vec2{0, 1}));
  EXPECT_TRUE(box->IsTrigger);
  EXPECT_FLOAT_EQ(box->Restitution, 1);
  EXPECT_FLOAT_EQ(box->Friction, 0);
  EXPECT_FLOAT_EQ(box->Density, 2);

  // Friction is left out and must come back as 0.2, while `enabled`, in lower case, switches the
  // component itself off.
  auto circle = l.Make<CircleCollider2D>("CircleCollider2D", "{Radius: 0.25, enabled: false}");
  EXPECT_FLOAT_EQ(circle->Radius, 0.25f);
  EXPECT_FLOAT_EQ(circle->Friction, 0.2f);
  EXPECT_FALSE(circle->Enabled());

  EXPECT_EQ(l.Make<PolygonCollider2D>("PolygonCollider2D", "{Points: [[0, 0], [1, 0], [0, 1]]}")->Points.size(), 3u);
  EXPECT_EQ(l.Make<EdgeCollider2D>("EdgeCollider2D", "{Points: [[0, 0], [1, 0], [2, 1]]}")->Points.size(), 3u);
}

TEST(PhysicsComponents, BadContentIsAClearError) {
  struct Case {
    const char* type;
    const char* fields;
    // A part of the message that has to appear, not the whole text.
    const char* says;
  };
  // The three points in a row enclose no area. In the five-point outline the corner at 0, 0 is a
  // dent: the edges meeting there, (-1, 1) and (1, 1), have cross product -2, while the corner
  // before it turns the other way with +2.
  const Case cases[] = {
      {"RigidBody2D", "{Type: Floating}", "Dynamic, Kinematic, Static"},
      {"RigidBody2D", "{Mass: 3}", "unknown field 'Mass'"},
      {"PolygonCollider2D", "{Points: [[0, 0], [1, 0]]}", "at least 3 points"},
      {"PolygonCollider2D", "{Points: [[0, 0], [1, 0], [2, 0]]}", "no area"},
      {"PolygonCollider2D", "{Points: [[-1, -1], [1, -1], [0, 0], [1, 1], [-1, 1]]}", "convex"},
      {"EdgeCollider2D", "{Points: [[0, 0]]}", "at least 2 points"},
      {"BoxCollider2D", "{Size: 3}", "expected"},
  };
  Loader l;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fields);
    YAML::Node n = YAML::Load(k.fields);
    try {
      l.registry.Create(k.type, n, n, l.ctx);
      // Reached only if nothing was thrown. It does not stop the loop, so the remaining cases
      // still run; an exception of another type would pass the catch and fail the whole test.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("test.yaml"), std::string::npos) << e.what();
    }
  }
  // a convex outline of more than 8 corners is fine: it is split when built
  YAML::Node many =
      YAML::Load("{Points: [[2,0], [1.7,1], [1,1.7], [0,2], [-1,1.7], [-1.7,1], [-2,0], [-1.7,-1], [-1,-1.7], [0,-2]]}");
  // Ten corners, all turning the same way. Only loading is checked here, not the splitting.
  EXPECT_NO_THROW(l.registry.Create("PolygonCollider2D", many, many, l.ctx));
}

}  // namespace
