/*
 * Revalues the goals of both sides after a point. SomeoneScored picks the two pictures first,
 * because ChangeLooser and ChangeWinner read them from the fields, and then sends each side
 * through its own rule. Goals are looked up by name each time, and Change skips one that is not
 * there.
 */
#include "game/match/ChangingGoalsBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/court/GoalBehavior.h"
#include "game/state/MatchHost.h"

namespace game {

GoalBehavior* ChangingGoalsBehavior::Goal(const std::string& side, int number) const {
  engine::SceneObject* o = GetScene().Find("Goal" + side + TwoDigits(number));
  return o ? o->Get<GoalBehavior>() : nullptr;
}

void ChangingGoalsBehavior::Change(GoalBehavior* goal, int points, const engine::SpriteRef& sprite) {
  if (!goal) return;
  goal->Points = points;
  goal->NormalStateSprite = sprite;
  goal->Actualize();  // a frozen goal keeps showing the ice
}

void ChangingGoalsBehavior::SomeoneScored(CurrentPlayer looser) {
  if (looser != CurrentPlayer::PlayerOne) {
    _looserSprite = Top3;
    _winnerSprite = Bot5;
    ChangeLooser("Top");
    ChangeWinner("Bot");
  } else {
    _looserSprite = Bot3;
    _winnerSprite = Top5;
    ChangeLooser("Bot");
    ChangeWinner("Top");
  }
}

void ChangingGoalsBehavior::ChangeLooser(const std::string& side) {
  for (int n = 1; n <= 2; ++n) Change(Goal(side, n), 3, _looserSprite);
}

void ChangingGoalsBehavior::ChangeWinner(const std::string& side) {
  GoalBehavior* first = Goal(side, 1);
  GoalBehavior* second = Goal(side, 2);
  // With the first goal at 3 and the second at 5 neither branch applies, so 1 stands and the first
  // goal catches up.
  int a = 1;
  if (first && second && first->Points == 3 && second->Points == 3) {
    // neither goal is up yet: either may rise
    a = Svc().random ? Svc().random->Range(1, 3) : 1;
  } else if (first && first->Points == 5) {
    a = 2;  // the first one is up already: the second follows, then both stay at 5
  }
  // If both goals are already at 5, the second is simply set to 5 again.
  Change(a == 1 ? first : second, 5, _winnerSprite);
}

}  // namespace game
