#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Orthographic camera looking down the z axis at the xy plane: OrthographicSize is half the
// visible height in world units; the visible width follows the screen's aspect.
class Camera : public ComponentOf<Camera> {
 public:
  static constexpr const char* kTypeName = "Camera";
  float OrthographicSize = 4.8f;
  Color Background{0, 0, 0, 1};
  Vec3 Forward() const { return {0, 0, 1}; }
};

}  // namespace engine
