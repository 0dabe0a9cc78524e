// The computer on both sides of a whole match, as the harness asks for it.
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/AI.h"
#include "game/court/PlayerBehavior.h"
#include "game/state/LaunchChoices.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// Two computers play a short match to its end; player one's buttons are gone, so no touch or
// key of that side steers it.
TEST(ComputerMatch, TwoComputersFinishAShortMatch) {
  TestGame game({{"Opponent", 1}, {"Difficulty", 2}, {"MaxScore", 10}, {"MaxSets", 1}}, {}, 5);
  game::SetComputerForPlayerOne(game.E().Options(), 0);
  game.Load("Map01");
  game.Run(2);
  for (const char* button : {"LeftP1", "RightP1", "ThrowP1", "LiftP1", "SuperP1", "AiP1"})
    EXPECT_EQ(game.Find(button), nullptr) << button;
  ASSERT_TRUE(game.Get<game::AI>("PlayerOne")->Enabled());
  ASSERT_TRUE(game.Get<game::AI>("PlayerTwo")->Enabled());
  const auto& report = game.Svc().report->values;
  int frames = 0;
  for (; frames < 20000 && !report.count("winner"); ++frames) game.Run(1);
  ASSERT_TRUE(report.count("winner")) << "no end after " << frames << " frames";
}

// The harness hands player one to the computer in duels only.
TEST(ComputerMatch, PlayerOneIsTheComputersOnlyInADuel) {
  struct Case {
    int opponent;
    bool p1Computer;
    bool p2Computer;
  } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent);
    TestGame game({{"Opponent", c.opponent}});
    game::SetComputerForPlayerOne(game.E().Options(), -1);
    game.Load("Map01");
    game.Run(2);
    EXPECT_EQ(game.Get<game::AI>("PlayerOne")->Enabled(), c.p1Computer);
    EXPECT_EQ(game.Find("ThrowP1") == nullptr, c.p1Computer);
    if (game::AI* p2 = game.Get<game::AI>("PlayerTwo")) {
      EXPECT_EQ(p2->Enabled(), c.p2Computer);
    }
  }
}

// The in-match switch hands a human's side to the computer and back: F1 (the "AiP1" key) lights
// the switch, and the computer serves the disc that player one was left holding.
TEST(ComputerMatch, TheSwitchHandsPlayerOneToTheComputerAndBack) {
  TestGame game({{"Opponent", 0}, {"Difficulty", 2}});
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  game::AI* ai = game.Get<game::AI>("PlayerOne");
  ASSERT_TRUE(p1->HasTheDisc);
  ASSERT_FALSE(ai->Enabled());
  game.Run(60);
  EXPECT_TRUE(p1->HasTheDisc) << "nobody at the keys: the serve waits";

  game.Press("AiP1");
  game.Run(1);
  game.Release("AiP1");
  game.Run(1);
  EXPECT_TRUE(ai->Enabled());
  EXPECT_TRUE(game.Find("AiP1")->Get<engine::SpriteRenderer>()->Enabled()) << "the switch is lit";
  game.RunSeconds(1);
  EXPECT_FALSE(p1->HasTheDisc) << "the computer served";

  game.Press("AiP1");
  game.Run(1);
  game.Release("AiP1");
  game.Run(1);
  EXPECT_FALSE(ai->Enabled());
  EXPECT_FALSE(game.Find("AiP1")->Get<engine::SpriteRenderer>()->Enabled());
}

}  // namespace
