#include "game/match/rules/DuelRules.h"

#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/Keys.h"

namespace game {

void DuelRules::Begin(GameManagerBehavior& match, bool resumed) {
  // a resumed match serves once its timeline has shown the saved counts
  if (resumed) {
    match.SetGameInProgressData();
    return;
  }
  if (match.IsHowToPlay) return;  // the tutorial serves when its steps say so
  StoreInt(match.Svc(), keys::GameInProgress, 1);
  match.PlaceBall();
}

void DuelRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) {
  match.ChangeGoalsAfterPoint(looser);
  match.CountPoint(looser, points, moreThanOneBall);
}

}  // namespace game
