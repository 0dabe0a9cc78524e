/*
 * Ends a training disc by passing the loser to the goal change and then placing a new ball after a
 * delay of 0.5; the points and the ball count are ignored.
 */
#include "game/match/rules/TrainingRules.h"

#include "game/match/GameManagerBehavior.h"

namespace game {

void TrainingRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int, bool) {
  match.ChangeGoalsAfterPoint(looser);
  match.Invoke("PlaceBall", 0.5, &GameManagerBehavior::PlaceBall);
}

}  // namespace game
