#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterTargetPieces(engine::ComponentRegistry&) {}

}  // namespace game
