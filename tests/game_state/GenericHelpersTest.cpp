#include <gtest/gtest.h>

#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game_state/StateTestSupport.h"

namespace {

using game::GenericHelpers;

TEST(GenericHelpersTest, FloatEqualsPrecisionHasStrictBounds) {
  struct Case {
    float float1, float2, precision;
    bool equal;
  };
  const Case cases[] = {
      {1.5f, 1.0f, 0.5f, false},   // exactly precision above
      {0.5f, 1.0f, 0.5f, false},   // exactly precision below
      {1.25f, 1.0f, 0.5f, true},   // inside
      {0.75f, 1.0f, 0.5f, true},   // inside, below
      {1.0f, 1.0f, 0.0f, false},   // no precision: nothing is equal, not even itself
      {-2.1f, -2.0f, 0.25f, true}, // negative values
      {3.0f, 1.0f, 0.5f, false},   // far away
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GenericHelpers::FloatEqualsPrecision(c.float1, c.float2, c.precision), c.equal)
        << c.float1 << " vs " << c.float2 << " within " << c.precision;
  }
}

TEST(GenericHelpersTest, ResetGameInProgressLeavesTheClearedRecordOnly) {
  state_test::Harness h;
  auto& store = *h.store;
  // A match left half way on the ice court, player two to serve.
  store.SetInt(game::keys::GameInProgress, 1);
  store.SetInt(game::keys::GameInProgressScoreP1, 7);
  store.SetInt(game::keys::GameInProgressScoreP2, 11);
  store.SetInt(game::keys::GameInProgressSetP1, 1);
  store.SetInt(game::keys::GameInProgressSetP2, 3);
  for (int side = 1; side <= 2; ++side)
    for (int goal = 1; goal <= 3; ++goal) store.SetInt(game::keys::FrozenGoalKey(goal, side), 1);
  store.SetString(game::keys::GameInProgressServingPlayerName, "PlayerTwo");
  store.SetInt(game::keys::MaxScore, 21);

  GenericHelpers::ResetGameInProgress(store);

  const char* zeroed[] = {"GameInProgress",
                          "GameInProgressScoreP1",
                          "GameInProgressScoreP2",
                          "GameInProgressSetP1",
                          "GameInProgressSetP2",
                          "GameInProgressFrozenGoal1P1",
                          "GameInProgressFrozenGoal2P1",
                          "GameInProgressFrozenGoal3P1",
                          "GameInProgressFrozenGoal1P2",
                          "GameInProgressFrozenGoal2P2",
                          "GameInProgressFrozenGoal3P2"};
  for (const char* key : zeroed) {
    EXPECT_EQ(store.KindOf(key), engine::SettingsStore::kInt) << key;
    EXPECT_EQ(store.GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(store.GetString("GameInProgressServingPlayerName", ""), "PlayerOne");
  // The match settings are not part of the record.
  EXPECT_EQ(store.GetInt("MaxScore", 0), 21);
}

TEST(GenericHelpersTest, ResetGameInProgressWritesTheRecordIntoAnEmptyStore) {
  state_test::Harness h;
  GenericHelpers::ResetGameInProgress(*h.store);
  // Written, not merely absent: a reader with another default still sees the cleared value.
  EXPECT_EQ(h.store->GetInt("GameInProgressFrozenGoal3P2", 5), 0);
  EXPECT_EQ(h.store->GetString("GameInProgressServingPlayerName", "PlayerTwo"), "PlayerOne");
  EXPECT_TRUE(h.logLines.empty());
}

}  // namespace
