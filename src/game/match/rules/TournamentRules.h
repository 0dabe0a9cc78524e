#pragma once
#include "game/match/rules/DuelRules.h"

namespace game {

// A duel on the ladder: a win leads to the next opponent, the last win raises the level
// reached.
class TournamentRules : public DuelRules {
 public:
  bool Finish(GameManagerBehavior& match) override;
  std::string NextScene() const override { return "ChallengesMenu"; }
};

}  // namespace game
