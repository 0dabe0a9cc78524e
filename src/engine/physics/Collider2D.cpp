/*
 * Supplies the steps that colliders share when they build shapes. MakeShape stamps the trigger
 * flag and the cleaned material values on an empty shape, and AddPolygon reduces an outline to its
 * convex hull and gives each piece of it that same stamp.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace engine {

ShapeDesc Collider2D::MakeShape(ShapeKind kind) const {
  ShapeDesc s;
  s.kind = kind;
  s.sensor = IsTrigger;
  // the physics asserts on negative or invalid material values: clamp them
  s.friction = std::max(0.0f, geometry::Finite(Friction, 0.2f));
  s.restitution = std::max(0.0f, geometry::Finite(Restitution, 0.0f));
  s.density = std::max(0.0f, geometry::Finite(Density, 1.0f));
  return s;
}

bool Collider2D::AddPolygon(const std::vector<Vec2>& outline, std::vector<ShapeDesc>& out) const {
  std::vector<Vec2> hull = geometry::ConvexHull(outline);
  // An outline flattened by a zero scale ends here with nothing appended.
  if (hull.size() < 3 || geometry::SignedArea(hull) < 1e-6f) return false;
  for (auto& piece : geometry::SplitConvex(hull)) {
    ShapeDesc s = MakeShape(ShapeKind::Polygon);
    s.points = std::move(piece);
    out.push_back(std::move(s));
  }
  return true;
}

}  // namespace engine
