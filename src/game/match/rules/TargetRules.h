#pragma once
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Targets to hit; each disc that ends is served again (the targets themselves come with
// the challenge's own pieces).
class TargetRules : public ChallengeRules {
 public:
  void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) override;

 protected:
  void SetUpCourt(GameManagerBehavior&) override {}
};

}  // namespace game
