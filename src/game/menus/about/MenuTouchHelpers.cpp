/*
 * Shared touch and animation helpers for the menu screens. A touch is taken from screen to world
 * coordinates before it is tested against the buttons, and the caller gets that world point.
 */
#include "game/menus/about/MenuTouchHelpers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/UiGeometry.h"

namespace game {

std::optional<engine::Vec2> NewTouchOffButtons(const engine::Component& c) {
  const engine::Services& svc = c.Svc();
  if (!svc.input) return std::nullopt;
  for (const engine::Touch& touch : svc.input->Touches()) {
    // Fingers already down and touches outside the shown area are passed over, so a later finger
    // can still count.
    if (touch.phase != engine::TouchPhase::Began || !InShownArea(c, {touch.x, touch.y})) continue;
    const engine::Vec2 world = ScreenToWorld(c, {touch.x, touch.y});
    if (svc.physics) {
      engine::SceneObject* hit = c.GetScene().Live(svc.physics->PickPoint(world));
      // A new finger on a button ends the search, even if another finger landed elsewhere in the
      // same frame.
      if (hit && hit->Get<GenericMenuButtonBehavior>()) return std::nullopt;
    }
    return world;  // only the first new finger counts
  }
  return std::nullopt;
}

// A missing object or animator is passed over quietly.
void PlayState(const engine::Component& c, engine::ObjectId id, const char* state) {
  if (engine::SceneObject* o = c.GetScene().Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

}  // namespace game
