#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterBricks(engine::ComponentRegistry&) {}

}  // namespace game
