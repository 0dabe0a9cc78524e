#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace engine {

// One contact between two shapes, as the component on one side sees it.
struct Collision {
  ObjectId other;                // the object on the other side
  std::vector<Vec2> points;      // world contact points (may be empty for sensors)
  Vec2 normal;                   // from this object towards the other
  Vec2 relativeVelocity;         // other's velocity minus ours
  bool isSensor = false;         // one of the two shapes is a sensor: no physical response
};

}  // namespace engine
