/*
 * Raises one of up to three middle walls at a time. Enable and Disable switch a wall's picture and
 * colliders together; Reset lowers all three, then raises the next in turn.
 */
#include "game/court/MiddleWallBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/Colliders.h"
#include "game/state/MatchHost.h"

namespace game {

void MiddleWallBehavior::Start() {
  Disable();
  Order = 1;
}

void MiddleWallBehavior::Enable() {
  if (auto* s = Object().Get<engine::SpriteRenderer>(); s && SpriteOn) s->Sprite = SpriteOn;
  SetCollidersEnabled(Object(), true);
}

void MiddleWallBehavior::Disable() {
  if (auto* s = Object().Get<engine::SpriteRenderer>(); s && SpriteOff) s->Sprite = SpriteOff;
  SetCollidersEnabled(Object(), false);
}

// Order belongs to the wall Reset is called on, so the turn advances only if the same one is
// called each time. From 1 the first call raises wall 2, then 3, then 1; in Catch mode wall 3 is
// left out and it goes 2, 1, 2.
void MiddleWallBehavior::Reset() {
  engine::Scene& scene = GetScene();
  auto wall = [&scene](int n) -> MiddleWallBehavior* {
    engine::SceneObject* o = scene.Find("MiddleWall" + TwoDigits(n));
    return o ? o->Get<MiddleWallBehavior>() : nullptr;
  };
  for (int n = 1; n <= 3; ++n)
    if (MiddleWallBehavior* w = wall(n)) w->Disable();
  ++Order;
  if (Order > 3 || (Order == 3 && SettingsOf(*this).mode == GameMode::Catch)) Order = 1;
  if (MiddleWallBehavior* w = wall(Order)) w->Enable();
}

}  // namespace game
