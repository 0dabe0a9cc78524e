/*
 * Settles the end of a ladder match: true means the next match has been asked for here, false
 * means no scene was loaded.
 */
#include "game/match/rules/TournamentRules.h"

#include "engine/store/SettingsStore.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"

namespace game {

bool TournamentRules::Finish(GameManagerBehavior& match) {
  engine::SettingsStore* store = match.Svc().store;
  if (!store || !match.IsWinner()) return false;
  const int k = store->GetInt(keys::TournamentOpponent, 0);
  // The last opponent counts too: with NbOpponents at 3, k = 2 still plays on (3 <= 3), and k = 3
  // falls through to the level.
  if (k + 1 <= store->GetInt(keys::NbOpponents, 0)) {
    GenericHelpers::ResetGameInProgress(*store);
    store->SetInt(keys::TournamentOpponent, k + 1);
    match.LoadNextScene("TournamentMatch");
    return true;
  }
  const int level = store->GetInt(keys::CurrentChallengeDifficulty, 0);
  // Only a win at or above the stored level raises it: level 1 with 3 stored changes nothing,
  // level 3 stores 4.
  if (level >= store->GetInt(keys::Tournament, 0)) store->SetInt(keys::Tournament, level + 1);
  return false;
}

}  // namespace game
