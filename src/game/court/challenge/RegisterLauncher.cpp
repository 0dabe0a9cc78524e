#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/court/challenge/LauncherBehavior.h"

namespace game {

void RegisterLauncher(engine::ComponentRegistry& r) { r.Register<LauncherBehavior>(); }

}  // namespace game
