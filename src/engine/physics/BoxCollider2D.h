#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's space (it turns and scales with the object).
class BoxCollider2D : public ComponentOf<BoxCollider2D>, public Collider2D {
 public:
  const void* FamilyKey() const override { return Collider2D::FamilyTag(); }
  static constexpr const char* kTypeName = "BoxCollider2D";
  Vec2 Size{1, 1};
  std::string BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const override;
};

}  // namespace engine
