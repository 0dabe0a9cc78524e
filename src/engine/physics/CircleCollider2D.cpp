/*
 * Turns a radius, offset and scale into at most one circle in body space.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace engine {

std::string CircleCollider2D::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const {
  if (!(Radius > 0) || !std::isfinite(Radius)) return "CircleCollider2D needs a positive Radius";
  float r = Radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  // A circle scaled below the weld distance adds no shape and reports no fault; a NaN radius fails
  // this test too.
  if (!(r >= geometry::kWeldDistance)) return "";
  ShapeDesc s = MakeShape(ShapeKind::Circle);
  s.points = {Place({0, 0}, scale)};
  s.radius = r;
  out.push_back(std::move(s));
  return "";
}

}  // namespace engine
