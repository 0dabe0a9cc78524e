#pragma once
#include "engine/core/Component.h"

namespace game {

// Holds confirm buttons that fade in together when a choice is complete.
class ConfirmButtonContainer : public engine::ComponentOf<ConfirmButtonContainer> {
 public:
  static constexpr const char* kTypeName = "ConfirmButtonContainer";
  static constexpr const char* kFadeInState = "GradiantOpacityToVisible";

  // Plays the fade-in on each direct child with an Animator, in child order.
  void SetChildrenGradiantOpacityToVisible();
};

}  // namespace game
