/*
 * Makes the brick component known to the registry, binding its three pictures, its hit points and
 * its running hit state to the names content uses for them.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/court/challenge/BrickBehavior.h"

namespace game {

void RegisterBricks(engine::ComponentRegistry& r) {
  r.Register<BrickBehavior>()
      .Field("SpriteIdle", &BrickBehavior::SpriteIdle)
      .Field("SpriteTouched", &BrickBehavior::SpriteTouched)
      .Field("SpriteDeath", &BrickBehavior::SpriteDeath)
      .Field("HP", &BrickBehavior::HP)
      .Field("_touchedCount", &BrickBehavior::_touchedCount)
      .Field("_isDead", &BrickBehavior::_isDead);
}

}  // namespace game
