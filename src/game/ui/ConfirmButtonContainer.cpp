/*
 * Fades a group of buttons in by starting one Animator state on the children in a single pass.
 */
#include "game/ui/ConfirmButtonContainer.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void ConfirmButtonContainer::SetChildrenGradiantOpacityToVisible() {
  // Null children and those without an Animator are skipped.
  for (size_t i = 0; i < Object().ChildCount(); ++i)
    if (engine::SceneObject* child = Object().Child(i))
      if (auto* anim = child->Get<engine::Animator>()) anim->Play(kFadeInState);
}

}  // namespace game
