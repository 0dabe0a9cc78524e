/*
 * Writes the catch count into the object's label once at the start, then removes the whole object
 * after _delay seconds, label or not.
 */
#include "game/court/ConsecutiveHitBehavior.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"

namespace game {

void ConsecutiveHitBehavior::Start() {
  if (auto* label = Object().Get<engine::TextLabel>()) label->Text = std::to_string(Number);
  Invoke("DestroyAfterDelay", _delay, &ConsecutiveHitBehavior::DestroyAfterDelay);
}

void ConsecutiveHitBehavior::DestroyAfterDelay() { GetScene().Destroy(&Object()); }

}  // namespace game
