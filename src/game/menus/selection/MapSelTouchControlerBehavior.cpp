/*
 * Passes each update to DispatchTouchDowns, set up for MapSelButtonBehavior and sharing this
 * component's _touchPosWorld.
 */
#include "game/menus/selection/MapSelTouchControlerBehavior.h"

#include "game/menus/selection/MapSelButtonBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"

namespace game {

void MapSelTouchControlerBehavior::Update() { selection::DispatchTouchDowns<MapSelButtonBehavior>(*this, _touchPosWorld); }

}  // namespace game
