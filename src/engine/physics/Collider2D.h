#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {

// What every collider has besides its outline. Colliders are components that also derive
// from this, so the physics finds them all with one cast.
class Collider2D {
 public:
  virtual ~Collider2D() = default;
  // Every collider answers to this family key, so finding one needs no dynamic_cast.
  static const void* FamilyTag() {
    static const char key = 0;
    return &key;
  }

  bool IsTrigger = false;  // a sensor: reports overlaps, never pushes
  float Restitution = 0;
  float Friction = 0.2f;
  float Density = 1;
  Vec2 Offset;  // in the object's own space, scaled with it

  // Appends the shapes in body space for an object scaled by `scale` (a negative y is a
  // mirror). Returns what is wrong with the collider's data, or "" when nothing is.
  virtual std::string BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const = 0;

 protected:
  ShapeDesc MakeShape(ShapeKind kind) const;  // material fields, made safe
  Vec2 Place(Vec2 local, Vec2 scale) const { return {(local.x + Offset.x) * scale.x, (local.y + Offset.y) * scale.y}; }
  // Appends polygons for an outline already in body space; false when it has no area.
  bool AddPolygon(const std::vector<Vec2>& outline, std::vector<ShapeDesc>& out) const;
};

}  // namespace engine
