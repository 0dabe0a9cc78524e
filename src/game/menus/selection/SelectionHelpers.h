#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "game/ui/UiGeometry.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game::selection {

// A touch in window pixels as a point of the world seen by the scene's camera.
engine::Vec2 TouchToWorld(const engine::Component& self, const engine::Touch& touch);
// The object whose enabled collision box lies under a world point, or null.
engine::SceneObject* ObjectUnder(const engine::Component& self, engine::Vec2 world);
// Restarts an animation state on the object's animator; nothing when either is gone.
void PlayState(engine::Scene& scene, engine::ObjectId id, const std::string& state);
// The collision boxes of every "Button"-tagged object on or off (the back button is not one).
void SetButtonHitBoxes(engine::Scene& scene, bool on);
// Plays the surviving menu manager's select (0) or confirm (1) sound, when there is a manager.
void PlaySelectionSound(engine::Scene& scene, int soundType);
// Loads the scene when the content has it; otherwise one line in the log and the screen stays.
void LoadIfPresent(const engine::Component& self, const std::string& sceneName);

// The keys' focuses: player two's ("$MenuFocusP2") goes when nobody chooses on that side; player
// one's ("$MenuFocus") may visit every item when it chooses for both sides.
void ArrangeFocus(engine::Scene& scene, bool playerTwoFocus, bool playerOneEverywhere);
// Fires the back button's own action, when the object is the back button.
void PressBackButton(engine::SceneObject& hit);

// The selection screens' touches: a button fires as the finger comes down, not when it lifts;
// moves and releases do nothing. A key press reaches here as a tap of the focus, so it fires once.
template <class Button>
void DispatchTouchDowns(const engine::Component& self, engine::Vec3& touchPosWorld) {
  if (!self.Svc().input) return;
  // a copy: a button's action may change the scene, never the touches of this frame
  const std::vector<engine::Touch> touches = self.Svc().input->Touches();
  for (const engine::Touch& touch : touches) {
    const engine::Vec2 world = TouchToWorld(self, touch);
    touchPosWorld = {world.x, world.y, 0};
    if (touch.phase != engine::TouchPhase::Began || !InShownArea(self, {touch.x, touch.y})) continue;
    engine::SceneObject* hit = ObjectUnder(self, world);
    if (!hit) continue;
    if (hit->CompareTag("Button")) {
      if (auto* button = hit->template Get<Button>()) {
        button->SwitchSprite();
        button->DoAction();
      }
    } else if (hit->CompareTag("BackButton")) {
      PressBackButton(*hit);
    }
  }
}

}  // namespace game::selection
