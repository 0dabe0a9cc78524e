#pragma once
#include "game/match/rules/MatchRules.h"

namespace game {

// What the three challenges share: no saved match, a goal count on the banner, and the
// challenges menu at the end.
class ChallengeRules : public MatchRules {
 public:
  void Begin(GameManagerBehavior& match, bool resumed) override;
  std::string NextScene() const override { return "ChallengesMenu"; }

 protected:
  // The court as this challenge needs it, before its first disc.
  virtual void SetUpCourt(GameManagerBehavior& match) = 0;
  // The top goals stop counting: the disc comes back off them.
  static void TurnTopGoalsIntoWalls(GameManagerBehavior& match);

  int _challengeScoreCount = -1;
};

}  // namespace game
