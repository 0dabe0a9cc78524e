#include "game/match/rules/ChallengeRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/Keys.h"

namespace game {

void ChallengeRules::Begin(GameManagerBehavior& match, bool resumed) {
  if (resumed) match.SetGameInProgressData();
  StoreInt(match.Svc(), keys::GameInProgress, 0);
  SetUpCourt(match);
  if (engine::SceneObject* rules = match.GetScene().Find("NoPlayerBannerRules"))
    if (auto* label = rules->Get<engine::TextLabel>()) label->Text = "Goal :\n0/" + std::to_string(match.MaxScore());
}

void ChallengeRules::TurnTopGoalsIntoWalls(GameManagerBehavior& match) {
  for (const char* name : {"GoalTop01", "GoalTop02", "GoalTop03"})
    if (engine::SceneObject* goal = match.GetScene().Find(name)) goal->SetTag("MiddleWall");
}

}  // namespace game
