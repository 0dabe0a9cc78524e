#include "game/ui/MenuSystemBehavior.h"

#include "engine/core/SceneObject.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/GenericMenuTouchControleBehavior.h"

namespace game {

// Runs before its children wake (a tree wakes root first), so they start with these values.
void MenuSystemBehavior::Awake() {
  for (size_t i = 0; i < Object().ChildCount(); ++i) {
    engine::SceneObject* child = Object().Child(i);
    if (!child) continue;
    if (auto* m = child->Get<GenericMenuManagerBehavior>()) {
      m->BackSceneName = BackSceneName;
      m->NoBackScene = NoBackScene;
    }
    if (auto* t = child->Get<GenericMenuTouchControleBehavior>()) t->SetEnabled(Touch);
    if (auto* f = child->Get<MenuFocusBehavior>()) {
      f->Keys = FocusPlayer;
      f->Prefix = FocusPrefix;
      f->Skip = FocusSkip;
      if (!Focus) child->SetActive(false);
    }
  }
}

}  // namespace game
