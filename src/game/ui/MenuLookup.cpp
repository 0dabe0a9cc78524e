/*
 * Finds menu parts in a scene by tag or object name and acts on them, reporting an absent object
 * or component as null or false. Nothing is cached: each call searches the scene again, so a
 * result reflects the scene at that moment.
 */
#include "game/ui/MenuLookup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"

namespace game {

GenericMenuManagerBehavior* FindMenuManager(engine::Scene& scene) {
  GenericMenuManagerBehavior* waiting = nullptr;
  for (engine::SceneObject* o : scene.FindAllWithTag("GenericMenu")) {
    auto* m = o->Get<GenericMenuManagerBehavior>();
    if (!m || m->IsRemoving()) continue;
    // A survivor wins wherever it stands in the list. With a not yet started manager first and the
    // survivor second, the first is only remembered and the second returned.
    if (m->IsSurvivor()) return m;
    if (!waiting) waiting = m;
  }
  return waiting;
}

GenericMenuButtonBehavior* FindButton(engine::Scene& scene, const std::string& name) {
  engine::SceneObject* o = scene.Find(name);
  return o ? o->Get<GenericMenuButtonBehavior>() : nullptr;
}

bool BindButton(engine::Scene& scene, const std::string& name, std::function<void()> fn) {
  GenericMenuButtonBehavior* b = FindButton(scene, name);
  if (!b) return false;
  // Replaces whatever action the button held before.
  b->buttonDelegate = std::move(fn);
  return true;
}

bool SetText(engine::Scene& scene, const std::string& name, const std::string& text) {
  engine::SceneObject* o = scene.Find(name);
  auto* label = o ? o->Get<engine::TextLabel>() : nullptr;
  if (!label) return false;
  label->Text = text;
  return true;
}

engine::SceneObject* OpenPopup(engine::Scene& scene, const engine::TemplateRef& popup) {
  engine::SceneObject* o = scene.TryInstantiate(popup.path);
  if (!o) {
    scene.Svc().Log("menu: no popup template '" + popup.path + "'");
    return nullptr;
  }
  o->SetLocalPosition({0, 0, 0});
  return o;
}

}  // namespace game
