#pragma once
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Targets to hit, one after another: a hit scores and calls the next, a target left alone
// for its time ends the run. Higher levels put a wall in the way.
class TargetRules : public ChallengeRules {
 public:
  void NewTarget(GameManagerBehavior& match) override;

 protected:
  void SetUpCourt(GameManagerBehavior& match) override;
  void LostDisc(GameManagerBehavior& match) override;

 private:
  // The moving wall of the third level: in front of the new target's side half of the time.
  static void MoveTargetWall(GameManagerBehavior& match, float targetX);
};

}  // namespace game
