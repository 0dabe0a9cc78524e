/*
 * Registers the challenges menu component and exposes its locked plate as the field
 * "LockedSprite".
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/challenges/ChallengesMenuBehavior.h"

namespace game {

void RegisterChallengesMenu(engine::ComponentRegistry& r) {
  r.Register<ChallengesMenuBehavior>().Field("LockedSprite", &ChallengesMenuBehavior::LockedSprite);
}

}  // namespace game
