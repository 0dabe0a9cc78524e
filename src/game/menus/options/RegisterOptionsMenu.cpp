/*
 * Registers OptionsMenuBehavior with the component registry it is handed, and does nothing more.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/options/OptionsMenuBehavior.h"

namespace game {

void RegisterOptionsMenu(engine::ComponentRegistry& r) { r.Register<OptionsMenuBehavior>(); }

}  // namespace game
