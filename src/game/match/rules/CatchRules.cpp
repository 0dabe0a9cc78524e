/*
 * Runs the catch challenge around one launcher, which SetUpCourt creates and NewLaunch moves and
 * fires again each time. The match holds the launcher's id, so these rules keep no state of their
 * own.
 */
#include "game/match/rules/CatchRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/challenge/LauncherBehavior.h"
#include "game/match/GameManagerBehavior.h"

namespace game {

void CatchRules::SetUpCourt(GameManagerBehavior& match) {
  if (engine::SceneObject* launcher = match.GetScene().TryInstantiate("Prefabs/Launcher")) {
    const engine::Vec3 p = launcher->Position();
    // Only a starting place: NewLaunch replaces x with a drawn position before it fires.
    launcher->SetPosition({-5, p.y, p.z});
    launcher->SetName("Launcher");
    match.SetLauncher(launcher->Id());
  } else {
    match.Svc().Log("catch challenge: no template 'Prefabs/Launcher'");
  }
  match.Invoke("NewLaunch", 0.5, &GameManagerBehavior::NewLaunch);
  TurnTopGoalsIntoWalls(match);
  // The delayed NewLaunch runs after this line and counts before it fires, so the first launch
  // brings the count to 0.
  match.SetChallengeScoreCount(-1);
}

void CatchRules::NewLaunch(GameManagerBehavior& match) {
  match.SetChallengeScoreCount(match.ChallengeScoreCount() + 1);
  match.UpdateChallengeBanner();
  match.UpdateChallengeProgression();
  match.PopChallengeScore();
  const float x = match.DrawTargetPosition();
  engine::SceneObject* launcher = match.GetScene().Live(match.Launcher());
  // The count and banner are already updated here; without a launcher only the disc is left out.
  if (!launcher) return;
  const engine::Vec3 p = launcher->Position();
  launcher->SetPosition({x, p.y, p.z});
  if (auto* l = launcher->Get<LauncherBehavior>()) l->Launch(match.Ball);
}

}  // namespace game
