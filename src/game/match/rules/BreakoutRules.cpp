#include "game/match/rules/BreakoutRules.h"

#include "game/match/GameManagerBehavior.h"

namespace game {

void BreakoutRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer, int, bool) {
  match.Invoke("PlaceBall", 0.5, &GameManagerBehavior::PlaceBall);
}

}  // namespace game
