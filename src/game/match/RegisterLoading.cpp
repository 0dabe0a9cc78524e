#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterLoadingScreen(engine::ComponentRegistry& r) { (void)r; }

}  // namespace game
