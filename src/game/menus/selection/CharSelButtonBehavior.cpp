/*
 * Turns a press on a character-screen button into a call on the manager, and swaps the button's
 * two pictures. DoAction leaves the picture alone; on a character choice the manager calls back to
 * set it.
 */
#include "game/menus/selection/CharSelButtonBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/selection/CharSelManagerBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"

namespace game {

void CharSelButtonBehavior::Start() { _player = Player == CurrentPlayer::PlayerOne ? 1 : 2; }

void CharSelButtonBehavior::Show(const engine::SpriteRef& sprite) {
  if (auto* view = Object().Get<engine::SpriteRenderer>()) {
    view->Tint = {1, 1, 1, 1};
    view->Sprite = sprite;
  }
}

bool CharSelButtonBehavior::ShowsSpriteOn() const {
  auto* view = Object().Get<engine::SpriteRenderer>();
  // Without the test of SpriteOn itself, a button with no such picture and an empty renderer would
  // count as on.
  return view && SpriteOn && view->Sprite == SpriteOn;
}

void CharSelButtonBehavior::SwitchSprite() { Show(ShowsSpriteOn() ? SpriteOff : SpriteOn); }
void CharSelButtonBehavior::SetSpriteOn() { Show(SpriteOn); }
void CharSelButtonBehavior::SetSpriteOff() { Show(SpriteOff); }

void CharSelButtonBehavior::DoAction() {
  engine::SceneObject* managerObject = GetScene().Find("$CharSelManager");
  if (auto* manager = managerObject ? managerObject->Get<CharSelManagerBehavior>() : nullptr) {
    // Actions count from 0 and characters from 1, so C5 (4) asks for character 5. Confirm (6) must
    // be caught first, or it would ask for character 7.
    if (Action == GenericTapAction::Confirm)
      manager->Confirm(_player);
    else
      manager->ChangeSelectedCharacter(_player, static_cast<int>(Action) + 1);
  }
  StretchOnPress();
  PlayButtonSound();
}

void CharSelButtonBehavior::StretchOnPress() {
  Object().SetLocalScale({1.05f, 0.9f, 1});
  // ResetStretch returns to scale 1, not to the scale before the press.
  Invoke("ResetStretch", 0.1, &CharSelButtonBehavior::ResetStretch);
}

void CharSelButtonBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void CharSelButtonBehavior::PlayButtonSound() {
  selection::PlaySelectionSound(GetScene(), static_cast<int>(ButtonSound));
}

}  // namespace game
