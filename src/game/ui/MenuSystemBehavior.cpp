/*
 * Hands the choices set on the menu's root down to its children, then prepares the pictures of
 * likely next scenes. Awake copies the values, Start sets a timer, and the timer's callback asks
 * the renderer to draw ahead.
 */
#include "game/ui/MenuSystemBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/GenericMenuTouchControleBehavior.h"

namespace game {

// Runs before its children wake (a tree wakes root first), so they start with these values.
void MenuSystemBehavior::Awake() {
  // Only direct children are visited; components deeper in the tree keep their own values.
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
      // Switches off the whole child object, not just its focus component.
      if (!Focus) child->SetActive(false);
    }
  }
}

void MenuSystemBehavior::Start() {
  if (!ReadyScenes.empty()) Invoke("ReadyTheNextScenes", kReadySeconds, &MenuSystemBehavior::ReadyTheNextScenes);
}

std::vector<std::string> MenuSystemBehavior::ReadyTexts() const {
  const engine::Scene& scene = GetScene();
  std::vector<std::string> texts;
  // Without a factory no scene texts can be read, so the list stays empty.
  if (!scene.Factory()) return texts;
  for (const std::string& name : ReadyScenes) {
    std::vector<std::string> more = scene.Factory()->SceneTexts(name, {});
    texts.insert(texts.end(), more.begin(), more.end());
  }
  return texts;
}

void MenuSystemBehavior::ReadyTheNextScenes() {
  engine::RenderSystem* render = Svc().render;
  // Waiting pictures are checked first, so the scene texts are not gathered for nothing.
  if (render && render->PicturesWaiting()) render->DrawAheadFirst(GetScene(), ReadyTexts());
}

}  // namespace game
