/*
 * Adds the tutorial's page panel to the component registry it is given.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/howtoplay/HowToPlayMenuManager.h"

namespace game {

void RegisterHowToPlay(engine::ComponentRegistry& r) { r.Register<HowToPlayMenuManager>(); }

}  // namespace game
