#include "game/court/SideMarkerBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/CourtLookup.h"
#include "game/court/PlayerBehavior.h"

namespace game {

void SideMarkerBehavior::Start() {
  if (auto* ring = Object().Get<engine::SpriteRenderer>()) ring->SetEnabled(false);
}

// Both characters are made together when the match starts; a side that is still missing a
// few frames later is a wall, targets or bricks, and there is nothing to tell apart.
void SideMarkerBehavior::Update() {
  if (_framesLeft <= 0) return;
  --_framesLeft;
  engine::SceneObject* owner = Object().Parent();
  const PlayerBehavior* self = owner ? owner->Get<PlayerBehavior>() : nullptr;
  if (!self || self->Player == CurrentPlayer::None) return;
  const CurrentPlayer otherSide =
      self->Player == CurrentPlayer::PlayerOne ? CurrentPlayer::PlayerTwo : CurrentPlayer::PlayerOne;
  engine::SceneObject* other = FindCharacter(GetScene(), otherSide);
  const PlayerBehavior* rival = other ? other->Get<PlayerBehavior>() : nullptr;
  if (!rival) return;
  _framesLeft = 0;
  auto* ring = Object().Get<engine::SpriteRenderer>();
  if (!ring) return;
  ring->Tint = self->Player == CurrentPlayer::PlayerOne ? PlayerOneColor : PlayerTwoColor;
  ring->SetEnabled(rival->CharacterNumber == self->CharacterNumber);
}

}  // namespace game
