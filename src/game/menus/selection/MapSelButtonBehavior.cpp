/*
 * Passes presses on the map screen's arrows and confirm button to the manager, then gives the
 * press its stretch and sound. Those two follow even when no manager is found.
 */
#include "game/menus/selection/MapSelButtonBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/selection/MapSelManagerBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"

namespace game {

void MapSelButtonBehavior::Start() { _player = Player == CurrentPlayer::PlayerOne ? 1 : 2; }

void MapSelButtonBehavior::Show(const engine::SpriteRef& sprite) {
  // the colour stays: the buttons' fade-in owns it
  if (auto* view = Object().Get<engine::SpriteRenderer>()) view->Sprite = sprite;
}

bool MapSelButtonBehavior::ShowsSpriteOn() const {
  auto* view = Object().Get<engine::SpriteRenderer>();
  // An unset SpriteOn never counts as shown, even if the renderer has no picture either.
  return view && SpriteOn && view->Sprite == SpriteOn;
}

void MapSelButtonBehavior::SwitchSprite() { Show(ShowsSpriteOn() ? SpriteOff : SpriteOn); }
void MapSelButtonBehavior::SetSpriteOff() { Show(SpriteOff); }

void MapSelButtonBehavior::DoAction() {
  engine::SceneObject* managerObject = GetScene().Find("$MapSelManager");
  if (auto* manager = managerObject ? managerObject->Get<MapSelManagerBehavior>() : nullptr) {
    // Only Confirm passes the player on. The map is one shared choice, so an arrow on either side
    // moves it for both.
    if (Action == GenericTapAction::Confirm)
      manager->Confirm(_player);
    else
      manager->ChangeSelectedMap(Action == GenericTapAction::Left ? Direction::Left : Direction::Right);
  }
  StretchOnPress();
  PlayButtonSound();
}

void MapSelButtonBehavior::StretchOnPress() {
  Object().SetLocalScale({1.05f, 0.9f, 1});
  // The squash lasts a tenth of a second, and ResetStretch then sets scale 1 whatever the scale
  // was before.
  Invoke("ResetStretch", 0.1, &MapSelButtonBehavior::ResetStretch);
}

void MapSelButtonBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void MapSelButtonBehavior::PlayButtonSound() {
  selection::PlaySelectionSound(GetScene(), static_cast<int>(ButtonSound));
}

}  // namespace game
