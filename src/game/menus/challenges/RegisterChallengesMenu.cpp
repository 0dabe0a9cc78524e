#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterChallengesMenu(engine::ComponentRegistry&) {}

}  // namespace game
