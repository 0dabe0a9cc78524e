#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterOptionsMenu(engine::ComponentRegistry&) {}

}  // namespace game
