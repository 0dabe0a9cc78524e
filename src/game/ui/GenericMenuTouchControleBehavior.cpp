#include "game/ui/GenericMenuTouchControleBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/UiGeometry.h"

namespace game {

namespace {
bool IsMenuButtonTag(const engine::SceneObject& o) {
  return o.CompareTag("Button") || o.CompareTag("ButtonPopup") || o.CompareTag("BackButton");
}
}  // namespace

void GenericMenuTouchControleBehavior::Start() { _currentButton = {}; }

void GenericMenuTouchControleBehavior::Update() {
  if (!Svc().input) return;
  const engine::InputState& input = *Svc().input;
  engine::Scene& scene = GetScene();
  for (size_t i = 0; i < input.Touches().size(); ++i) {
    const engine::Touch touch = input.Touches()[i];
    const engine::Vec2 world = ScreenToWorld(*this, {touch.x, touch.y});
    _touchPosWorld = {world.x, world.y, 0};

    // a finger on the frame of a landscape window presses nothing hidden under it
    if (touch.phase == engine::TouchPhase::Began && InShownArea(*this, {touch.x, touch.y})) {
      // the button under the finger, the answer over a popup's backdrop
      const engine::ObjectId hitId = Svc().physics ? Svc().physics->PickPoint(world) : engine::ObjectId{};
      engine::SceneObject* hit = scene.Live(hitId);
      GenericMenuButtonBehavior* button = hit && IsMenuButtonTag(*hit) ? hit->Get<GenericMenuButtonBehavior>() : nullptr;
      if (button) {
        button->PressSprite();
        if (_currentButton && _currentButton != hit->Id())
          if (engine::SceneObject* old = scene.Live(_currentButton))
            if (auto* b = old->Get<GenericMenuButtonBehavior>()) b->SetSpriteOff();
        _currentButton = hit->Id();
      }
    }
    // any finger that lifts fires the pressed button, wherever it is; a cancel does not
    if (touch.phase == engine::TouchPhase::Ended && _currentButton) {
      engine::SceneObject* current = scene.Live(_currentButton);
      _currentButton = {};
      if (current)
        if (auto* b = current->Get<GenericMenuButtonBehavior>()) b->DoAction();
    }
  }
}

}  // namespace game
