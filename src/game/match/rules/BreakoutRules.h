#pragma once
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Walls of bricks in the top half, one after another; the top goals become walls.
class BreakoutRules : public ChallengeRules {
 public:
  void NewBreakout(GameManagerBehavior& match) override;

 protected:
  void SetUpCourt(GameManagerBehavior& match) override;
  void LostDisc(GameManagerBehavior& match) override;
};

}  // namespace game
