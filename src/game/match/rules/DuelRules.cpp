#include "game/match/rules/DuelRules.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"

namespace game {

namespace {

// The most a set's last throw can carry a side past the mark: two discs of one point (the
// decoy's and the real one), each into a five-point goal, from one point short of it.
constexpr int kMostPastTheMark = 9;

// A saved match that no match to these marks could have left: negative counts, a score far
// past the points of a set, or more sets than win the match.
bool SavedMatchIsPossible(const GameManagerBehavior& match) {
  const engine::Services& svc = match.Svc();
  const int scores[] = {StoredInt(svc, keys::GameInProgressScoreP1, 0), StoredInt(svc, keys::GameInProgressScoreP2, 0)};
  const int sets[] = {StoredInt(svc, keys::GameInProgressSetP1, 0), StoredInt(svc, keys::GameInProgressSetP2, 0)};
  for (int side = 0; side < 2; ++side) {
    if (scores[side] < 0 || sets[side] < 0) return false;
    if (scores[side] > match.MaxScore() + kMostPastTheMark || sets[side] > match.MaxSets()) return false;
  }
  return true;
}

}  // namespace

void DuelRules::Begin(GameManagerBehavior& match, bool resumed) {
  const engine::Services& svc = match.Svc();
  if (resumed && !SavedMatchIsPossible(match)) {
    svc.Log("match: the saved match (score " + std::to_string(StoredInt(svc, keys::GameInProgressScoreP1, 0)) + "/" +
            std::to_string(StoredInt(svc, keys::GameInProgressScoreP2, 0)) + ", sets " +
            std::to_string(StoredInt(svc, keys::GameInProgressSetP1, 0)) + "/" +
            std::to_string(StoredInt(svc, keys::GameInProgressSetP2, 0)) + ") cannot be one of " +
            std::to_string(match.MaxScore()) + " points and " + std::to_string(match.MaxSets()) +
            " sets; a new match starts");
    if (svc.store) GenericHelpers::ResetGameInProgress(*svc.store);
    resumed = false;
  }
  // a resumed match serves once its timeline has shown the saved counts
  if (resumed) {
    match.SetGameInProgressData();
    return;
  }
  if (match.IsHowToPlay) return;  // the tutorial serves when its steps say so
  // A new match writes its whole record at once: counts left by an earlier match, or a flag
  // without a server, would otherwise be what a stop in its first moments resumes.
  if (svc.store) {
    std::vector<std::pair<std::string, engine::SettingsStore::Value>> fresh = {
        {keys::GameInProgress, 1},    {keys::GameInProgressScoreP1, 0}, {keys::GameInProgressScoreP2, 0},
        {keys::GameInProgressSetP1, 0}, {keys::GameInProgressSetP2, 0},
        {keys::GameInProgressServingPlayerName, match.ServingPlayerName()}};
    for (int side = 1; side <= 2; ++side)
      for (int goal = 1; goal <= 3; ++goal) fresh.emplace_back(keys::FrozenGoalKey(goal, side), 0);
    svc.store->SetValues(fresh);
  }
  match.PlaceBall();
}

void DuelRules::DiscEnded(GameManagerBehavior& match, CurrentPlayer looser, int points, bool moreThanOneBall) {
  match.ChangeGoalsAfterPoint(looser);
  match.CountPoint(looser, points, moreThanOneBall);
}

}  // namespace game
