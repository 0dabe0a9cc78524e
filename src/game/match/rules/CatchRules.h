#pragma once
#include "engine/core/ObjectId.h"
#include "game/match/rules/ChallengeRules.h"

namespace game {

// Discs from the launcher to catch: the top goals become walls, and the launcher serves,
// not the controller.
class CatchRules : public ChallengeRules {
 public:
  void DiscEnded(GameManagerBehavior&, CurrentPlayer, int, bool) override {}

 protected:
  void SetUpCourt(GameManagerBehavior& match) override;

 private:
  engine::ObjectId _launcher;
};

}  // namespace game
