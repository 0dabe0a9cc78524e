#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace game {

// The touch dispatcher of a menu scene: a touch that begins on a menu button presses it,
// and the next touch that ends, wherever it ends, fires it. A second press replaces the
// first (which goes back to its off look without firing); a cancelled touch changes nothing.
class GenericMenuTouchControleBehavior : public engine::ComponentOf<GenericMenuTouchControleBehavior> {
 public:
  static constexpr const char* kTypeName = "GenericMenuTouchControleBehavior";

  void Start() override;
  void Update() override;

  engine::ObjectId CurrentButton() const { return _currentButton; }

 private:
  engine::Vec3 _touchPosWorld;
  engine::ObjectId _currentButton;
};

}  // namespace game
