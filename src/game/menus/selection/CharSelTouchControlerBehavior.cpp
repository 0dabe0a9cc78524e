/*
 * Passes each update to DispatchTouchDowns, set up for CharSelButtonBehavior and sharing this
 * component's _touchPosWorld.
 */
#include "game/menus/selection/CharSelTouchControlerBehavior.h"

#include "game/menus/selection/CharSelButtonBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"

namespace game {

void CharSelTouchControlerBehavior::Update() { selection::DispatchTouchDowns<CharSelButtonBehavior>(*this, _touchPosWorld); }

}  // namespace game
