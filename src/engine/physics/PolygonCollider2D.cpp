/*
 * Checks an outline and builds its shapes: each point is placed at the given scale and the whole
 * outline goes to AddPolygon, with any problem returned as text.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace engine {

std::string PolygonCollider2D::CheckOutline(const std::vector<Vec2>& points) {
  if (points.size() < 3) return "PolygonCollider2D needs at least 3 points";
  std::vector<Vec2> hull = geometry::ConvexHull(points);
  if (hull.size() < 3 || geometry::SignedArea(hull) < 1e-6f) return "PolygonCollider2D points enclose no area";
  if (!geometry::IsConvexOutline(points)) return "PolygonCollider2D points must make a convex outline";
  return "";
}

std::string PolygonCollider2D::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const {
  std::string problem = CheckOutline(Points);
  // Of CheckOutline's messages only the one about a convex outline contains this word, so too few
  // points or no area build nothing.
  if (problem.empty() || problem.find("convex") != std::string::npos) {
    // a concave outline set by code still collides, as its convex hull
    std::vector<Vec2> placed;
    placed.reserve(Points.size());
    for (Vec2 p : Points) placed.push_back(Place(p, scale));
    AddPolygon(placed, out);
    if (!problem.empty()) problem += ": its convex hull is used";
  }
  return problem;
}

}  // namespace engine
