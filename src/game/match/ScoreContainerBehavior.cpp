/*
 * Narrows the object to 0.95 and heightens it to 1.1, then a call delayed by 0.1 sets the scale to
 * exactly 1, whatever it was before.
 */
#include "game/match/ScoreContainerBehavior.h"

#include "engine/core/SceneObject.h"

namespace game {

void ScoreContainerBehavior::Stretch() {
  Object().SetLocalScale({0.95f, 1.1f, 1});
  Invoke("ResetStretch", 0.1, &ScoreContainerBehavior::ResetStretch);
}

void ScoreContainerBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

}  // namespace game
