#include "game/state/GenericHelpers.h"

#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

bool GenericHelpers::FloatEqualsPrecision(float float1, float float2, float precision) {
  return float2 - precision < float1 && float1 < float2 + precision;
}

void GenericHelpers::ResetGameInProgress(engine::SettingsStore& store) {
  // The flag goes first: a record cut short by a crash is then never offered for resuming.
  store.SetInt(keys::GameInProgress, 0);
  store.SetInt(keys::GameInProgressScoreP1, 0);
  store.SetInt(keys::GameInProgressScoreP2, 0);
  store.SetInt(keys::GameInProgressSetP1, 0);
  store.SetInt(keys::GameInProgressSetP2, 0);
  for (int side = 1; side <= 2; ++side) {
    for (int goal = 1; goal <= 3; ++goal) store.SetInt(keys::FrozenGoalKey(goal, side), 0);
  }
  store.SetString(keys::GameInProgressServingPlayerName, keys::DefaultServingPlayerName);
}

}  // namespace game
