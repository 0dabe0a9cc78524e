#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace game {

// On the root of a popup template: while the popup lives, the screen's "Button"-tagged
// boxes are off (its own buttons are "ButtonPopup" and the back button stays on). Closing it
// switches them all back on, also those that were off before it opened.
class GenericPopupBehavior : public engine::ComponentOf<GenericPopupBehavior> {
 public:
  static constexpr const char* kTypeName = "GenericPopupBehavior";

  void Awake() override;
  void OnDestroy() override;

  void EnableDisableHitBoxes(bool state);

 private:
  std::vector<engine::ObjectId> _listButtons;
};

}  // namespace game
