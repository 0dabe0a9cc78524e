#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterBackdropAndSplash(engine::ComponentRegistry& r) { (void)r; }

}  // namespace game
