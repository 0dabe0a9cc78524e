/*
 * Redraws a character's silhouette every frame by copying the linked object's picture, visibility,
 * flips, scale and rotation onto its own object, shifted slightly right and down.
 * PlayerBehavior::Start spawns it and sets LinkedObject; while that id is not live, Update changes
 * nothing. ForceSprite can put another picture in place for a moment.
 */
#include "game/court/MimicShadow.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/PlayerBehavior.h"

namespace game {

engine::SpriteRenderer* MimicShadow::LinkedSpriteView() const {
  engine::SceneObject* linked = GetScene().Live(LinkedObject);
  return linked ? linked->Get<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* MimicShadow::CurrentSpriteView() const { return Object().Get<engine::SpriteRenderer>(); }

void MimicShadow::Start() {
  _currentDirection = Direction::Standby;
  _transparent = {0, 0, 0, 0};
  _fullColor = {0, 0, 0, 0.35f};
}

void MimicShadow::Update() {
  engine::SceneObject* linked = GetScene().Live(LinkedObject);
  if (!linked) return;
  engine::SpriteRenderer* mine = CurrentSpriteView();
  engine::SpriteRenderer* theirs = linked->Get<engine::SpriteRenderer>();
  // The flag skips a single copy: a picture from ForceSprite stays through the next Update and is
  // replaced in the one after.
  if (_isDisplayingOverridenSprite) {
    _isDisplayingOverridenSprite = false;
  } else if (mine && theirs) {
    mine->Sprite = theirs->Sprite;
  }
  if (mine && theirs) {
    mine->SetEnabled(theirs->Enabled());
    mine->FlipX = theirs->FlipX;
    mine->FlipY = theirs->FlipY;
  }
  Object().SetLocalScale(linked->LocalScale());
  Object().SetPosition(linked->Position() + engine::Vec3{0.056f, -0.056f, 0});
  Object().SetEuler(linked->Euler());

  _oldDirection = _currentDirection;
  if (auto* player = linked->Get<PlayerBehavior>()) _currentDirection = player->Direction;
  if (!mine) return;
  // IsDoingAction asks for the same blink without a turn and is cleared here, so one request hides
  // one frame.
  if (_currentDirection != _oldDirection || IsDoingAction) {
    mine->Tint = _transparent;
    IsDoingAction = false;
  } else {
    mine->Tint = _fullColor;
  }
}

void MimicShadow::ForceSprite(engine::SpriteRef overrideSprite) {
  _isDisplayingOverridenSprite = true;
  if (engine::SpriteRenderer* mine = CurrentSpriteView()) mine->Sprite = overrideSprite;
}

}  // namespace game
