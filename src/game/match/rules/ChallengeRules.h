#pragma once
#include "game/match/rules/MatchRules.h"

namespace game {

// What the three challenges share: never a saved match, the count on the banner, a disc
// that ends in player one's goal ending the run, and the challenges menu afterwards.
class ChallengeRules : public MatchRules {
 public:
  void Begin(GameManagerBehavior& match, bool resumed) override;
  // A disc in a goal ends the run; one lost off the court costs nothing but time.
  void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) override;
  std::string NextScene() const override { return "ChallengesMenu"; }

  // The next target, launch or wall: only the challenge that has them acts.
  virtual void NewTarget(GameManagerBehavior&) {}
  virtual void NewLaunch(GameManagerBehavior&) {}
  virtual void NewBreakout(GameManagerBehavior&) {}

 protected:
  // The court as this challenge needs it, before its opening call.
  virtual void SetUpCourt(GameManagerBehavior& match) = 0;
  // After a lost disc, with the count already one down: each path adds it back.
  virtual void LostDisc(GameManagerBehavior& match) = 0;
  // The top goals stop counting: the disc comes back off them.
  static void TurnTopGoalsIntoWalls(GameManagerBehavior& match);
};

}  // namespace game
