/*
 * Makes one edge shape for each pair of neighbouring points, so three points give two edges and
 * the ends stay unjoined.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace engine {

std::string EdgeCollider2D::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const {
  if (Points.size() < 2) return "EdgeCollider2D needs at least 2 points";
  for (size_t i = 0; i + 1 < Points.size(); ++i) {
    Vec2 a = Place(Points[i], scale), b = Place(Points[i + 1], scale);
    float len = (b - a).Length();
    // A non-finite point costs only the segments that touch it; the others are still built.
    if (!std::isfinite(len) || len < geometry::kWeldDistance) continue;  // too short to collide with
    ShapeDesc s = MakeShape(ShapeKind::Edge);
    s.points = {a, b};
    out.push_back(std::move(s));
  }
  return "";
}

}  // namespace engine
