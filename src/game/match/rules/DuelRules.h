#pragma once
#include "game/match/rules/MatchRules.h"

namespace game {

// Two sides, human or computer: points make sets, sets make the match, and the match is
// saved as it goes so that it can be carried on later.
class DuelRules : public MatchRules {
 public:
  void Begin(GameManagerBehavior& match, bool resumed) override;
  void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) override;
  std::string NextScene() const override { return "CharSelScene"; }
};

}  // namespace game
