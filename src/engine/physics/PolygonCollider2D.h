#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A convex polygon. Content is checked when loaded (convex, 3 or more points); a convex
// outline of more than 8 points is split into pieces.
class PolygonCollider2D : public ComponentOf<PolygonCollider2D>, public Collider2D {
 public:
  const void* FamilyKey() const override { return Collider2D::FamilyTag(); }
  static constexpr const char* kTypeName = "PolygonCollider2D";
  std::vector<Vec2> Points;
  std::string BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const override;
  // What is wrong with an outline for this collider, or "".
  static std::string CheckOutline(const std::vector<Vec2>& points);
};

}  // namespace engine
