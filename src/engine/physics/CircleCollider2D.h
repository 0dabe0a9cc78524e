#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; under an uneven scale it takes the larger of the two scales.
class CircleCollider2D : public ComponentOf<CircleCollider2D>, public Collider2D {
 public:
  const void* FamilyKey() const override { return Collider2D::FamilyTag(); }
  static constexpr const char* kTypeName = "CircleCollider2D";
  float Radius = 0.5f;
  std::string BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const override;
};

}  // namespace engine
