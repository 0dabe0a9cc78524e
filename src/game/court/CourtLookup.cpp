/*
 * Finds characters by object name and discs by handle, giving null when there is nothing to find.
 */
#include "game/court/CourtLookup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/BallBehavior.h"

namespace game {

engine::SceneObject* FindCharacter(const engine::Scene& scene, CurrentPlayer player) {
  if (player == CurrentPlayer::None) return nullptr;
  return scene.Find(ToString(player));
}

BallBehavior* LiveDisc(const engine::Scene& scene, engine::ObjectId id) {
  engine::SceneObject* o = scene.Live(id);
  // Null as well when the live object carries no BallBehavior.
  return o ? o->Get<BallBehavior>() : nullptr;
}

}  // namespace game
