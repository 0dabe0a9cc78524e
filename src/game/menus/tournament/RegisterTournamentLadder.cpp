#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterTournamentLadder(engine::ComponentRegistry&) {}

}  // namespace game
