/*
 * Shows a character's remaining cooldown as a number placed beside a button. Each frame Update
 * moves the label first, then finds the character or compares its HasTheDisc with the remembered
 * flag. Text and badge change only when that flag flips, so the number is written at the moment
 * the disc leaves.
 */
#include "game/control/SPCooldownBehavior.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

PlayerBehavior* SPCooldownBehavior::Character() const {
  engine::SceneObject* o = GetScene().Live(_playerbehavior);
  return o ? o->Get<PlayerBehavior>() : nullptr;
}

void SPCooldownBehavior::Start() { _hasTheDisc = true; }

// If no character is found, the old id stays and Update tries again next frame.
void SPCooldownBehavior::GetPlayer() {
  if (engine::SceneObject* o = FindCharacter(GetScene(), Player)) _playerbehavior = o->Id();
}

void SPCooldownBehavior::FollowTheButton() {
  if (Beside.empty()) return;
  // The search by name runs only while the stored id gives no live object.
  engine::SceneObject* button = GetScene().Live(_button);
  if (!button) {
    button = GetScene().Find(Beside);
    if (!button) return;
    _button = button->Id();
  }
  // Offset passes through the button's matrix, so it turns and scales with it. For an unturned,
  // unscaled button at (3, 0), an offset of (1, 0.5) gives (4, 0.5); the label keeps its own z.
  const engine::Vec3 at = button->WorldMatrix().Apply({Offset.x, Offset.y, 0});
  Object().SetPosition({at.x, at.y, Object().Position().z});
}

void SPCooldownBehavior::Update() {
  // the button may be moved aside (the breakout court) or to the screen's edge
  FollowTheButton();
  // a character found this frame may not have started yet (its cooldown is set then): watch
  // it from the next frame on
  if (!Character()) {
    GetPlayer();
    return;
  }
  PlayerBehavior* p = Character();
  if (p->HasTheDisc && !_hasTheDisc) {
    _hasTheDisc = true;
    DisableCurrentText();
  } else if (!p->HasTheDisc && _hasTheDisc) {
    _hasTheDisc = false;
    if (p->SPCooldown != 0)
      EnableCurrentText();
    else
      DisableCurrentText();
  }
}

void SPCooldownBehavior::EnableCurrentText() {
  auto* label = Object().Get<engine::TextLabel>();
  PlayerBehavior* p = Character();
  // Without a label the badge is not switched on either.
  if (!label) return;
  label->SetEnabled(true);
  if (auto* badge = Object().Get<engine::SpriteRenderer>()) badge->SetEnabled(true);
  if (p) label->Text = std::to_string(p->SPCooldown);
}

void SPCooldownBehavior::DisableCurrentText() {
  if (auto* label = Object().Get<engine::TextLabel>()) label->SetEnabled(false);
  if (auto* badge = Object().Get<engine::SpriteRenderer>()) badge->SetEnabled(false);
}

}  // namespace game
