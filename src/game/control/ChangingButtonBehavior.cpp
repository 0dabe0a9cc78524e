/*
 * Keeps an on-screen button in step with one character by polling it each frame. Update first
 * finds the character, then runs one of three roles: throw/lift, left/right or super. The roles
 * swap the picture only when _hasTheDisc differs from the character's own flag, and two of them
 * also switch the sprite and colliders on or off.
 */
#include "game/control/ChangingButtonBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/Colliders.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

engine::SpriteRenderer* ChangingButtonBehavior::SpriteView() const { return Object().Get<engine::SpriteRenderer>(); }

// Resolves the stored id on each call instead of keeping a pointer, so a character that is gone
// gives null and Update searches again.
PlayerBehavior* ChangingButtonBehavior::Character() const {
  engine::SceneObject* o = GetScene().Live(_playerbehavior);
  return o ? o->Get<PlayerBehavior>() : nullptr;
}

// With no match host found, the match counts as not paused.
bool ChangingButtonBehavior::Paused() const {
  const MatchHost* host = _gameManagerBehavior.Get(GetScene());
  return host && host->MatchPaused();
}

// An unset picture leaves the current one in place.
void ChangingButtonBehavior::ShowPicture(const engine::SpriteRef& pic) const {
  if (engine::SpriteRenderer* s = SpriteView(); s && pic) s->Sprite = pic;
}

void ChangingButtonBehavior::Start() {
  // Starting as true makes the first watched frame without the disc count as a change and set the
  // picture.
  _hasTheDisc = true;
  // the breakout court needs the lift button out of the way of the bricks
  if (SettingsOf(*this).mode == GameMode::Breakout && SpriteView() && IsThrowLift && EmptyButton) {
    Object().SetPosition({3, 0, 0});
    if (engine::SceneObject* label = GetScene().Find("P1SPCoolDown")) label->SetPosition({3, 0, 0});
  }
}

void ChangingButtonBehavior::GetPlayer() {
  if (engine::SceneObject* o = FindCharacter(GetScene(), Player)) _playerbehavior = o->Id();
  _gameManagerBehavior = FindMatchHandle(GetScene());
}

void ChangingButtonBehavior::Update() {
  // a character found this frame may not have started yet (its cooldown is set then): watch
  // it from the next frame on
  if (!Character()) {
    GetPlayer();
    return;
  }
  if (IsThrowLift)
    ThrowLiftButton();
  else if (IsLeftRight)
    LeftRightButton();
  else
    SuperButton();
}

void ChangingButtonBehavior::ThrowLiftButton() {
  PlayerBehavior* p = Character();
  if (!p) return;
  if (p->IsDoingSP || Paused())
    DisableCurrentButton();
  else
    EnableCurrentButton();
  if (p->HasTheDisc && !_hasTheDisc) {
    _hasTheDisc = true;
    ShowPicture(HasTheDisc);
  } else if (!p->HasTheDisc && _hasTheDisc) {
    _hasTheDisc = false;
    // The cooldown matters only if EmptyButton is set: at 2 the button shows EmptyButton, at 0
    // DoesntHaveTheDisc. It is read once, as the disc leaves.
    ShowPicture(!EmptyButton || p->SPCooldown == 0 ? DoesntHaveTheDisc : EmptyButton);
  }
}

// Changes the picture only; the sprite and colliders stay as they are.
void ChangingButtonBehavior::LeftRightButton() {
  PlayerBehavior* p = Character();
  if (!p) return;
  if (p->HasTheDisc && !_hasTheDisc) {
    _hasTheDisc = true;
    ShowPicture(HasTheDisc);
  } else if (!p->HasTheDisc && _hasTheDisc) {
    _hasTheDisc = false;
    ShowPicture(DoesntHaveTheDisc);
  }
}

void ChangingButtonBehavior::SuperButton() {
  PlayerBehavior* p = Character();
  if (p && p->IsDoingSP)
    EnableCurrentButton();
  else
    DisableCurrentButton();
}

void ChangingButtonBehavior::EnableCurrentButton() {
  if (engine::SpriteRenderer* s = SpriteView()) s->SetEnabled(true);
  SetCollidersEnabled(Object(), true);
}

// Touch goes off in either case, but the sprite is hidden only outside a pause.
void ChangingButtonBehavior::DisableCurrentButton() {
  SetCollidersEnabled(Object(), false);
  // a paused button keeps its look
  if (!Paused())
    if (engine::SpriteRenderer* s = SpriteView()) s->SetEnabled(false);
}

}  // namespace game
