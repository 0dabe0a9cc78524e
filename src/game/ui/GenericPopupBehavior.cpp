#include "game/ui/GenericPopupBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UiGeometry.h"

namespace game {

// At once when it is made, so no touch of the same frames reaches the screen behind.
void GenericPopupBehavior::Awake() {
  _listButtons.clear();
  for (engine::SceneObject* o : GetScene().FindAllWithTag("Button")) _listButtons.push_back(o->Id());
  EnableDisableHitBoxes(false);
}

void GenericPopupBehavior::OnDestroy() { EnableDisableHitBoxes(true); }

void GenericPopupBehavior::EnableDisableHitBoxes(bool state) {
  for (engine::ObjectId id : _listButtons)
    if (engine::SceneObject* o = GetScene().Live(id)) SetBoxesEnabled(*o, state);
}

}  // namespace game
