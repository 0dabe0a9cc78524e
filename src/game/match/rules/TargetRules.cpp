#include "game/match/rules/TargetRules.h"

#include "game/match/GameManagerBehavior.h"

namespace game {

void TargetRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer, int, bool) {
  match.Invoke("PlaceBall", 0.5, &GameManagerBehavior::PlaceBall);
}

}  // namespace game
