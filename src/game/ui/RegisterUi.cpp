#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterUi(engine::ComponentRegistry& r) { (void)r; }

}  // namespace game
