#include "game/match/rules/ChallengeRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/Keys.h"

namespace game {

void ChallengeRules::Begin(GameManagerBehavior& match, bool resumed) {
  // A challenge neither resumes nor keeps a saved match. A duel's saved match cannot outlive
  // it either: the mode and opponent it would resume with are now the challenge's.
  if (resumed) match.Svc().Log("match: a challenge never resumes a saved match; this run starts afresh");
  StoreInt(match.Svc(), keys::GameInProgress, 0);
  SetUpCourt(match);
  match.UpdateChallengeBanner();
  match.NewBallChallenge(false);
}

void ChallengeRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer, int points, bool) {
  if (points >= 3) {
    match.NewBallChallenge(true);
    return;
  }
  match.SetChallengeScoreCount(match.ChallengeScoreCount() - 1);
  LostDisc(match);
}

void ChallengeRules::TurnTopGoalsIntoWalls(GameManagerBehavior& match) {
  for (const char* name : {"GoalTop01", "GoalTop02", "GoalTop03"})
    if (engine::SceneObject* goal = match.GetScene().Find(name)) goal->SetTag("MiddleWall");
}

}  // namespace game
