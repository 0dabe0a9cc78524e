#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The character screen's touches: a button answers as the finger comes down, not when it
// lifts; the back button too.
class CharSelTouchControlerBehavior : public engine::ComponentOf<CharSelTouchControlerBehavior> {
 public:
  static constexpr const char* kTypeName = "CharSelTouchControlerBehavior";
  void Update() override;

 private:
  engine::Vec3 _touchPosWorld;
};

}  // namespace game
