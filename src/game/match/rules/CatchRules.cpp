#include "game/match/rules/CatchRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/match/GameManagerBehavior.h"

namespace game {

void CatchRules::SetUpCourt(GameManagerBehavior& match) {
  if (engine::SceneObject* launcher = match.GetScene().TryInstantiate("Prefabs/Launcher")) {
    const engine::Vec3 p = launcher->Position();
    launcher->SetPosition({-5, p.y, p.z});
    launcher->SetName("Launcher");
    _launcher = launcher->Id();
  }
  TurnTopGoalsIntoWalls(match);
}

}  // namespace game
