#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind { Circle, Polygon, Edge };

// One physics shape as a collider wants it, in body space. The world compares these from
// frame to frame and rebuilds a body's shapes only when they differ.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Circle;
  std::vector<Vec2> points;  // circle: its centre; polygon: a convex outline of 3..8; edge: two ends
  float radius = 0;          // circle only
  bool sensor = false;
  float friction = 0;
  float restitution = 0;
  float density = 0;
  uint64_t owner = 0;  // key of the collider component the shape belongs to
  bool operator==(const ShapeDesc&) const = default;
};

}  // namespace engine
