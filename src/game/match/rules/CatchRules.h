#pragma once
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Discs from the launcher to catch: each catch counts and the launcher sends the next from a
// new place; the top goals become walls.
class CatchRules : public ChallengeRules {
 public:
  void NewLaunch(GameManagerBehavior& match) override;

 protected:
  void SetUpCourt(GameManagerBehavior& match) override;
  void LostDisc(GameManagerBehavior& match) override { NewLaunch(match); }
};

}  // namespace game
