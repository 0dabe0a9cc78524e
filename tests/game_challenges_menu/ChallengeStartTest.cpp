// From the challenges menu into a challenge, as a player gets there: the first target level,
// picked by a finger or by the keys, goes through the loading screen to its court with the
// targets up and player one's set character.
#include <gtest/gtest.h>

#include <string>

#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game_title/MenuTestSupport.h"

namespace {

using menu_test::TestGame;

bool ReachScene(TestGame& game, const std::string& scene, double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60) && game.Scene().ActiveSceneName() != scene; ++f) game.Run(1);
  return game.Scene().ActiveSceneName() == scene;
}

class ChallengeStart : public ::testing::TestWithParam<bool> {};

TEST_P(ChallengeStart, TheFirstTargetLevelLeadsThroughTheLoadingScreenToItsCourt) {
  const bool byKeys = GetParam();
  TestGame game({{"FirstTime", 0}, {"GameInProgress", 1}, {"GameMode", 0}, {"SelectedMap", 5}});
  game.Load("TitleScene");
  game.RunSeconds(1);
  ASSERT_TRUE(game.Tap("ChallengesBackground"));
  ASSERT_TRUE(ReachScene(game, "ChallengesMenu", 1));
  game.RunSeconds(1);  // the rows slide in
  if (byKeys) {
    game.Key("MenuDown");  // shows the frame, on the first open level
    game.Key("MenuPress");
    game.Run(2);
  } else {
    ASSERT_TRUE(game.Tap("Targets01ButtonBackground"));
  }
  ASSERT_TRUE(ReachScene(game, "GameLoadingScene", 1));
  ASSERT_TRUE(ReachScene(game, "Map01", 3.5)) << game.Scene().ActiveSceneName();
  game.Run(2);

  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->Settings().mode, game::GameMode::Target);
  EXPECT_EQ(gm->Settings().opponent, game::Opponent::Target);
  ASSERT_NE(game.Get<game::PlayerBehavior>("PlayerOne"), nullptr);
  EXPECT_EQ(game.Get<game::PlayerBehavior>("PlayerOne")->CharacterNumber, 2);
  bool target = false;
  for (int f = 0; f < 60 * 5 && !target; ++f, game.Run(1)) target = game.Scene().FindWithTag("Target") != nullptr;
  EXPECT_TRUE(target) << "a target stands in the top half";
  EXPECT_EQ(game.Store().GetInt("GameInProgress", -1), 0) << "the duel waiting to be resumed is forgotten";
  for (const std::string& line : game.logLines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Ways, ChallengeStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByKeys" : "ByTouch"; });

}  // namespace
