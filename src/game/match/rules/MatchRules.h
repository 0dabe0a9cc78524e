#pragma once
#include <memory>
#include <string>

#include "game/state/Enums.h"
#include "game/state/MatchHost.h"

namespace game {

class GameManagerBehavior;

// What differs from one kind of match to another. The controller sets the court up the
// same way for all of them and asks its rules at the three moments where they part: when
// play begins, when a disc ends, and when the match is over.
class MatchRules {
 public:
  virtual ~MatchRules() = default;

  // The court is ready: serve, carry on a saved match, or start a challenge.
  virtual void Begin(GameManagerBehavior& match, bool resumed) = 0;
  // A disc has ended; `looser` is the side whose goal it reached.
  virtual void DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) = 0;
  // The match is over: true once the rules have led somewhere themselves (the next
  // opponent of a ladder); otherwise the controller leads to NextScene().
  virtual bool Finish(GameManagerBehavior& match) { return false; }
  virtual std::string NextScene() const = 0;
};

// The rules of the stored mode and opponent.
std::unique_ptr<MatchRules> MakeMatchRules(const MatchSettings& settings);

}  // namespace game
