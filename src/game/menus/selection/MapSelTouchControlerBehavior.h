#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The map screen's touches: a button answers as the finger comes down, not when it
// lifts; the back button too.
class MapSelTouchControlerBehavior : public engine::ComponentOf<MapSelTouchControlerBehavior> {
 public:
  static constexpr const char* kTypeName = "MapSelTouchControlerBehavior";
  void Update() override;

 private:
  engine::Vec3 _touchPosWorld;
};

}  // namespace game
