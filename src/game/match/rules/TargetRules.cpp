/*
 * Runs the target challenge: each new target gets a drawn place across the court, and the
 * challenge level decides which wall is added. Level 2 puts up one fixed wall, while level 3 moves
 * a single wall again for each target. The walls are found by the names given here, which keeps a
 * second one from being created.
 */
#include "game/match/rules/TargetRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/match/GameManagerBehavior.h"

namespace game {

void TargetRules::SetUpCourt(GameManagerBehavior& match) {
  NewTarget(match);
  match.SetChallengeScoreCount(-1);  // the opening call below brings it to 0
}

void TargetRules::LostDisc(GameManagerBehavior& match) { match.NewBallChallenge(false); }

void TargetRules::NewTarget(GameManagerBehavior& match) {
  engine::Scene& scene = match.GetScene();
  const float x = match.DrawTargetPosition();
  if (engine::SceneObject* target = scene.TryInstantiate("Prefabs/Target")) {
    const engine::Vec3 p = target->Position();
    target->SetPosition({x, p.y, p.z});
  } else {
    match.Svc().Log("target challenge: no template 'Prefabs/Target'");
  }
  // On level 2 the wall is built with the first target and then left alone; once it exists, the
  // second test fails too and nothing happens.
  if (match.ChallengeLevel() == 2 && !scene.Find("TargetWallDouble")) {
    if (engine::SceneObject* wall = scene.TryInstantiate("Prefabs/TargetWallDouble")) {
      const engine::Vec3 p = wall->Position();
      wall->SetPosition({0, p.y, p.z});
      wall->SetName("TargetWallDouble");
    }
  } else if (match.ChallengeLevel() == 3) {
    MoveTargetWall(match, x);
  }
}

void TargetRules::MoveTargetWall(GameManagerBehavior& match, float targetX) {
  engine::Scene& scene = match.GetScene();
  engine::SceneObject* wall = scene.Find("TargetWall");
  if (!wall) {
    wall = scene.TryInstantiate("Prefabs/TargetWall");
    if (!wall) return;
    const engine::Vec3 p = wall->Position();
    // A passing position only, as x is set again at the end of this method.
    wall->SetPosition({5, p.y, p.z});
    wall->SetName("TargetWall");
  }
  // The wall's place follows the target's: a target at -0.5 gives -1.06, one at 0.5 gives 1.11,
  // and one from 0.04 to 0.06 gives the middle, 0.02.
  const float side = targetX < 0.04f ? -1.06f : targetX > 0.06f ? 1.11f : 0.02f;
  const bool inFront = match.Svc().random ? match.Svc().random->Range(0, 2) == 1 : false;
  const engine::Vec3 p = wall->Position();
  // The wall covers the target's side only when the draw gives 1; otherwise, and without a random
  // source, it stands in the middle.
  wall->SetPosition({inFront ? side : 0.02f, p.y, p.z});
}

}  // namespace game
