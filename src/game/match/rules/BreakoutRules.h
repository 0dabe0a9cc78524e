#pragma once
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Bricks in the top half: the top goals become walls and each disc that ends is served
// again.
class BreakoutRules : public ChallengeRules {
 public:
  void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) override;

 protected:
  void SetUpCourt(GameManagerBehavior& match) override { TurnTopGoalsIntoWalls(match); }
};

}  // namespace game
