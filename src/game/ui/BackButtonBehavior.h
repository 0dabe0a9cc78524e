#pragma once
#include "engine/core/Component.h"

namespace game {

// The back button's look and box follow the stored "ShowBack" option.
class BackButtonBehavior : public engine::ComponentOf<BackButtonBehavior> {
 public:
  static constexpr const char* kTypeName = "BackButtonBehavior";

  void Start() override;
  void Enable();   // shown and touchable
  void Disable();  // fully transparent, no box
};

}  // namespace game
