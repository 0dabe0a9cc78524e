/*
 * Swaps the sprite on the object's own renderer; with no renderer, or with the wanted sprite
 * unset, the current picture stays.
 */
#include "game/match/ScoreBackgroundBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ScoreBackgroundBehavior::Win() {
  if (auto* s = Object().Get<engine::SpriteRenderer>(); s && SpriteWin) s->Sprite = SpriteWin;
}

void ScoreBackgroundBehavior::Loose() {
  if (auto* s = Object().Get<engine::SpriteRenderer>(); s && SpriteLoose) s->Sprite = SpriteLoose;
}

}  // namespace game
