#pragma once
#include "game/match/rules/DuelRules.h"

namespace game {

// Against the training wall: it starts and is saved like a duel, but nothing is counted
// and every disc that ends is served again.
class TrainingRules : public DuelRules {
 public:
  void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) override;
};

}  // namespace game
