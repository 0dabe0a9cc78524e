/*
 * Applies the stored show option once, in Start, through Enable or Disable, which switch the
 * sprite's alpha and the boxes together so that look and touch agree.
 */
#include "game/ui/BackButtonBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"
#include "game/ui/UiGeometry.h"

namespace game {

void BackButtonBehavior::Start() {
  // With no store or no saved value the button shows.
  const int show = Svc().store ? Svc().store->GetInt(keys::ShowBack, 1) : 1;
  if (show == 0) {
    Disable();
    return;
  }
  // a value no option writes: the way back stays in sight
  if (show != 1) Svc().Log("menu: stored ShowBack " + std::to_string(show) + " is not 0 or 1, the back button shows");
  Enable();
}

void BackButtonBehavior::Enable() {
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->Tint = {1, 1, 1, 1};
  SetBoxesEnabled(Object(), true);
}

void BackButtonBehavior::Disable() {
  // Only the tint changes and the object stays active, so Enable can undo this.
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->Tint = {1, 1, 1, 0};
  SetBoxesEnabled(Object(), false);
}

}  // namespace game
