#include "game/court/PunchlineBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"

namespace game {

void PunchlineBehavior::Start() {
  if (auto* label = Object().Get<engine::TextLabel>()) label->Text = Text;
  Invoke("DestroyAfterDelay", _delay, &PunchlineBehavior::DestroyAfterDelay);
}

// The words sit on the first child of an empty holder: the holder goes with them, or every
// shout and count of a long match would leave one behind.
void PunchlineBehavior::DestroyAfterDelay() {
  engine::SceneObject* holder = Object().Parent();
  const bool emptyHolder = holder && holder->Components().empty() && holder->ChildCount() == 1;
  GetScene().Destroy(emptyHolder ? holder : &Object());
}

}  // namespace game
