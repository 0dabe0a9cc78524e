#include "game/court/PunchlineBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"

namespace game {

void PunchlineBehavior::Start() {
  if (auto* label = Object().Get<engine::TextLabel>()) label->Text = Text;
  Invoke("DestroyAfterDelay", _delay, &PunchlineBehavior::DestroyAfterDelay);
}

void PunchlineBehavior::DestroyAfterDelay() { GetScene().Destroy(&Object()); }

}  // namespace game
