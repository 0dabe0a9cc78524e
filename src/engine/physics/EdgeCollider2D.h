#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An open chain of two-sided segments through Points (2 or more). Segments have no inside,
// so they are never found by a point query.
class EdgeCollider2D : public ComponentOf<EdgeCollider2D>, public Collider2D {
 public:
  const void* FamilyKey() const override { return Collider2D::FamilyTag(); }
  static constexpr const char* kTypeName = "EdgeCollider2D";
  std::vector<Vec2> Points;
  std::string BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const override;
};

}  // namespace engine
