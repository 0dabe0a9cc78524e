/*
 * Binds the field names used in scene data to the members of the rigid body and the four
 * colliders. MaterialFields adds the fields common to the colliders and returns the binder, so
 * each type can chain its own field after them. Point lists go through ReadPolygon and ReadEdge,
 * which check them during loading.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

namespace {

template <class T>
ComponentBinder<T>& MaterialFields(ComponentBinder<T>& b) {
  // the fields live in the shared collider base: name the field type so the member converts
  return b.template Field<bool>("IsTrigger", &T::IsTrigger)
      .template Field<float>("Restitution", &T::Restitution)
      .template Field<float>("Friction", &T::Friction)
      .template Field<float>("Density", &T::Density)
      .template Field<Vec2>("Offset", &T::Offset);
}

void ReadPolygon(PolygonCollider2D& c, const YAML::Node& n, const LoadContext& ctx) {
  std::vector<Vec2> pts;
  fields::Read(n, pts, ctx);
  // The outline is judged as written in the data, before any offset or scale is applied.
  std::string problem = PolygonCollider2D::CheckOutline(pts);
  if (!problem.empty()) ctx.Fail(n, problem);
  c.Points = std::move(pts);
}

void ReadEdge(EdgeCollider2D& c, const YAML::Node& n, const LoadContext& ctx) {
  std::vector<Vec2> pts;
  fields::Read(n, pts, ctx);
  // BuildShapes has the same limit, but here the message can point to the node; points set by code
  // meet only that later test.
  if (pts.size() < 2) ctx.Fail(n, "EdgeCollider2D needs at least 2 points");
  c.Points = std::move(pts);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // The numbers beside the type names must agree with BodyType, since the physics step treats a
  // value it does not know as dynamic.
  registry.Register<RigidBody2D>()
      .Enum("Type", &RigidBody2D::Type, {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}})
      .Field("GravityScale", &RigidBody2D::GravityScale)
      .Field("Bullet", &RigidBody2D::Bullet)
      .Field("FixedRotation", &RigidBody2D::FixedRotation)
      .Field("LinearDamping", &RigidBody2D::LinearDamping);
  MaterialFields(registry.Register<BoxCollider2D>()).Field("Size", &BoxCollider2D::Size);
  MaterialFields(registry.Register<CircleCollider2D>()).Field("Radius", &CircleCollider2D::Radius);
  MaterialFields(registry.Register<PolygonCollider2D>()).Custom("Points", ReadPolygon);
  MaterialFields(registry.Register<EdgeCollider2D>()).Custom("Points", ReadEdge);
}

}  // namespace engine
