#include "game/match/rules/ChallengeRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/Keys.h"

namespace game {

namespace {
constexpr float kWideGoal = 1.5f;  // the courts with two goals a side have goals this wide and more
}  // namespace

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

// A goal turned wall is shut with a plate, so that it no longer looks like a place to score.
void ChallengeRules::TurnTopGoalsIntoWalls(GameManagerBehavior& match) {
  engine::Scene& scene = match.GetScene();
  for (const char* name : {"GoalTop01", "GoalTop02", "GoalTop03"}) {
    engine::SceneObject* goal = scene.Find(name);
    if (!goal) continue;
    goal->SetTag("MiddleWall");
    const auto* box = goal->Get<engine::BoxCollider2D>();
    const bool wide = box && box->Size.x > kWideGoal;
    if (engine::SceneObject* plate = scene.TryInstantiate(wide ? "Prefabs/Court/GoalShutterWide" : "Prefabs/Court/GoalShutter")) {
      plate->SetPosition(goal->Position());
      plate->SetParent(goal);
    }
  }
}

}  // namespace game
