/*
 * Binds the launcher's curve side, disc template, aim and power to registry names; the direction
 * goes through kDirectionNames, while _gameManager and _currentBall stay unregistered.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/court/challenge/LauncherBehavior.h"

namespace game {

void RegisterLauncher(engine::ComponentRegistry& r) {
  r.Register<LauncherBehavior>()
      .Enum("LiftDirection", &LauncherBehavior::LiftDirection, kDirectionNames)
      .Field("_ballModel", &LauncherBehavior::_ballModel)
      .Field("_throwAngle", &LauncherBehavior::_throwAngle)
      .Field("_power", &LauncherBehavior::_power);
}

}  // namespace game
