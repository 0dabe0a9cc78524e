#include "game/court/WallBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void WallBehavior::WallHit() {
  if (auto* a = Object().Get<engine::Animator>()) {
    switch (WallSide) {
      case Side::Left: a->Play("WallLeft"); break;
      case Side::Right: a->Play("WallRight"); break;
      case Side::Net: a->Play("Net"); break;
    }
  }
  // each hit gets its own half second before the wall settles
  Component::Invoke("StopAnimation", 0.5, [this] { StopAnimation(); });
}

void WallBehavior::StopAnimation() {
  if (auto* a = Object().Get<engine::Animator>()) a->Play("Idle");
}

}  // namespace game
