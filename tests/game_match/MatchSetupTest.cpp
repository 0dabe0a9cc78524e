// Setting the court up: who stands in the top half for each opponent, what is removed,
// and that bad stored settings still give a playable court.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/court/AI.h"
#include "game/court/BallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/ScoreBackgroundBehavior.h"
#include "game/match/ScoreContainerBehavior.h"

using match_test::Text;
using testing_support::TestGame;

namespace {

// These objects exist only when a human plays the top half. The test below looks for each by name
// and expects all of them or none.
const std::vector<std::string> kP2Controls = {"P2SPCoolDown", "LeftP2", "RightP2", "LiftP2",
                                              "ThrowP2",      "SuperP2", "AiP2"};

// One opponent setting and the court it must produce. playerTwo and p2Controls are separate
// because the computer opponent has a character but no on-screen buttons.
struct OpponentCase {
  int opponent;
  bool playerTwo;
  bool aiOn;
  bool trainingWall;
  bool p2Controls;
  std::string bannerTitle;
  float bannerX;
  int mode = 0;  // a challenge opponent comes with its own mode
};

class OpponentSetup : public ::testing::TestWithParam<OpponentCase> {};

// Runs once for each opponent in the table below. The two sides get different characters, 1 and 3,
// so a mix-up of the two settings would show in CharacterNumber.
TEST_P(OpponentSetup, TopHalfMatchesTheOpponent) {
  const OpponentCase& c = GetParam();
  TestGame game({{"GameMode", c.mode}, {"Opponent", c.opponent}, {"P1Character", 1}, {"P2Character", 3}});
  game.Load("Map01");
  game.Run(2);

  engine::SceneObject* p2 = game.Find("PlayerTwo");
  // Existence itself is compared first, and the null check after it lets the cases without a
  // second character go on to the banner and control checks.
  ASSERT_EQ(p2 != nullptr, c.playerTwo);
  if (p2) {
    // The AI component is on the character in both duels; only its enabled state tells the
    // computer from a human.
    EXPECT_EQ(p2->Get<game::AI>()->Enabled(), c.aiOn);
    EXPECT_EQ(p2->Get<game::AI>()->Player, game::CurrentPlayer::PlayerTwo);
    EXPECT_EQ(p2->Get<game::PlayerBehavior>()->Player, game::CurrentPlayer::PlayerTwo);
    EXPECT_FLOAT_EQ(p2->Position().y, 1.805f);
    // The top character is turned half round to face the net.
    EXPECT_FLOAT_EQ(p2->LocalEuler().z, 180.0f);
    EXPECT_EQ(p2->Get<game::PlayerBehavior>()->CharacterNumber, 3);
  }
  engine::SceneObject* p1 = game.Find("PlayerOne");
  ASSERT_NE(p1, nullptr);
  EXPECT_FALSE(p1->Get<game::AI>()->Enabled());
  EXPECT_FLOAT_EQ(p1->Position().x, -0.075f);

  EXPECT_EQ(game.Scene().FindWithTag("TrainingWall") != nullptr, c.trainingWall);
  for (const auto& name : kP2Controls) EXPECT_EQ(game.Find(name) != nullptr, c.p2Controls) << name;
  EXPECT_EQ(game.Find("ShadowP2") != nullptr, c.playerTwo);
  EXPECT_EQ(Text(game, "NoPlayerBannerTitle"), c.bannerTitle);
  // The court view is about 4 units across and centred on 0, so a banner at -5 is out of sight,
  // while 0 puts it in the middle.
  EXPECT_FLOAT_EQ(game.Find("NoPlayerBanner")->Position().x, c.bannerX);
  EXPECT_EQ(game.Get<engine::SpriteRenderer>("Player02Image")->Enabled(), c.playerTwo);
  // every duel mode serves player one at once, whatever stands opposite; a challenge starts
  // with its own opening
  if (c.mode != 0) return;
  ASSERT_NE(game.Find("Ball"), nullptr);
  EXPECT_EQ(game.Get<game::BallBehavior>("Ball")->CurrentPlayer, game::CurrentPlayer::PlayerOne);
}

// Opponents 0 to 2 leave the mode at its default 0, while the challenge opponents 3, 4 and 5 need
// modes 2, 3 and 4 to go with them. The generator names each run after its opponent number, so a
// failure reads as Opponent3 rather than as a bare index.
INSTANTIATE_TEST_SUITE_P(EveryOpponent, OpponentSetup,
                         ::testing::Values(OpponentCase{0, true, false, false, true, "", -5},
                                           OpponentCase{1, true, true, false, false, "", 0},
                                           OpponentCase{2, false, false, true, false, "TRAINING", 0},
                                           OpponentCase{3, false, false, false, false, "TARGET", 0, 2},
                                           OpponentCase{4, false, false, false, false, "CATCH", 0, 3},
                                           OpponentCase{5, false, false, false, false, "BREAKOUT", 0, 4}),
                         [](const auto& info) { return "Opponent" + std::to_string(info.param.opponent); });

// A new duel must be resumable from its first serve on. The defaults 0 and "" differ from the
// expected values, so keys that were never written fail.
TEST(MatchSetup, FreshDuelIsSavedAndServedToPlayerOne) {
  TestGame game({{"Opponent", 0}});
  game.Load("Map01");
  game.Run(3);
  EXPECT_EQ(game.Store().GetInt("GameInProgress", 0), 1);
  EXPECT_EQ(game.Store().GetString("GameInProgressServingPlayerName", ""), "PlayerOne");

  auto discs = game.Scene().FindAllWithTag("Disc");
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0]->Name(), "Ball");
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  EXPECT_TRUE(p1->IsEngaging);
  // The player refers to its disc by id, so this ties the holder to the very object found by tag.
  EXPECT_EQ(p1->Ball, discs[0]->Id());
  // the held disc sits in player one's hand
  const engine::Vec3 hand = game.Find("PlayerOne")->Position() + engine::Vec3{0.111f, 0.1665f, 0};
  // The hand is an offset from the character's centre: with player one at x -0.075 the disc
  // belongs at -0.075 + 0.111 = 0.036. The tolerance only covers float rounding.
  EXPECT_NEAR(discs[0]->Position().x, hand.x, 1e-4);
  EXPECT_NEAR(discs[0]->Position().y, hand.y, 1e-4);
}

// Works on the recorded audio calls: the first pass collects the clips and the ids they were
// given, the second checks that reloading the scene gives back those same ids and the pool.
TEST(MatchSetup, LoadsTheMatchSoundsInOrderAndReleasesThemWithTheCourt) {
  TestGame game;
  game.Load("Map01");
  game.Run(1);
  std::vector<std::string> loaded;
  std::vector<int> ids;
  int pool = 0;
  for (auto& call : game.Audio().calls) {
    if (call.what == "CreatePool") pool = call.result;
    if (call.what == "LoadSound") {
      loaded.push_back(call.clip);
      ids.push_back(call.result);
    }
  }
  const std::vector<std::string> expected = {"CastSP.mp3",        "Catch.mp3",          "Dash.mp3",
                                             "Goal.mp3",          "Lift.mp3",           "QuickEffect.mp3",
                                             "Throw.mp3",         "WallHit.mp3",        "MenuBipSelect.mp3",
                                             "MenuBipConfirm.mp3", "MenuBipReturn.mp3", "MenuBipGoTo.mp3",
                                             "Point.mp3",         "Set.mp3",            "Slide.mp3"};
  EXPECT_EQ(loaded, expected);
  EXPECT_NE(pool, 0);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  // The ids follow the load order, so the manager's fields can be checked by position: Catch.mp3
  // is entry 1 and MenuBipGoTo.mp3 entry 11. Reordering the clips means changing these indices
  // too.
  EXPECT_EQ(gm->CatchAudioFileID, ids[1]);
  EXPECT_EQ(gm->MenuBipGoToAudioFileID, ids[11]);

  // Marks where the first court's calls end. Loading the same scene again tears that court down
  // and builds a new one, and only calls from here on belong to the change.
  const size_t before = game.Audio().calls.size();
  game.Scene().LoadScene("Map01");
  game.Run(1);
  std::vector<int> unloaded;
  bool released = false;
  for (size_t i = before; i < game.Audio().calls.size(); ++i) {
    const auto& call = game.Audio().calls[i];
    // Collecting stops once the old pool is released, so a sound unloaded after its pool is
    // missing from the list and fails the comparison. Unloading has to come first, in the order of
    // loading.
    if (call.what == "UnloadSound" && !released) unloaded.push_back(call.id);
    if (call.what == "ReleasePool" && call.id == pool) released = true;
  }
  EXPECT_EQ(unloaded, ids);
  EXPECT_TRUE(released);
}

// Switching music off mutes the track and does not skip it: PlayMusic is expected in both runs,
// and only the volume differs.
TEST(MatchSetup, StageMusicPlaysAndIsSilentWhenMusicIsOff) {
  for (int music : {1, 0}) {
    TestGame game({{"Music", music}});
    game.Load("Map01");
    game.Run(1);
    bool played = false;
    // Keeps the last volume that was set. It starts at 1, so the silent run passes only if the
    // game really sets the volume to 0.
    float volume = 1;
    for (auto& call : game.Audio().calls) {
      if (call.what == "PlayMusic") played = true;
      if (call.what == "SetMusicVolume") volume = call.left;
    }
    EXPECT_TRUE(played) << "Music " << music;
    EXPECT_FLOAT_EQ(volume, music == 1 ? 1.0f : 0.0f) << "Music " << music;
  }
}

// The opponent goes with each bad value so that the setting matters on that court: a bad
// P2Character needs a second character, and a bad SelectedMap is tried with the training wall.
struct BadValue {
  const char* key;
  int value;
  int opponent;
};

class BadStoredValue : public ::testing::TestWithParam<BadValue> {};

// A damaged setting must neither stop the court from loading nor pass unnoticed: the checks ask
// for a legal character, one disc, a usable score limit and a single log line naming the key.
TEST_P(BadStoredValue, CourtStartsWithAFallbackAndOneLogLine) {
  const BadValue& c = GetParam();
  std::map<std::string, int> ints = {{"Opponent", c.opponent}, {"MaxScore", 12}, {"MaxSets", 2}};
  // Written over otherwise good settings, so the key under test is the only bad one. For the
  // Opponent case this replaces the 0 set just above with 7.
  ints[c.key] = c.value;
  TestGame game(ints);
  ASSERT_NO_THROW(game.Load("Map01"));
  game.Run(3);
  ASSERT_NE(game.Find("PlayerOne"), nullptr);
  const int p1 = game.Get<game::PlayerBehavior>("PlayerOne")->CharacterNumber;
  EXPECT_GE(p1, 1);
  EXPECT_LE(p1, 6);
  EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 1u);
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  // Bounds rather than one exact fallback, so the same check serves for -5 and for 1000, and the
  // fallback may change within 1 to 99.
  EXPECT_GE(gm->MaxScore(), 1);
  EXPECT_LE(gm->MaxScore(), 99);
  int mentions = 0;
  for (auto& line : game.logLines)
    if (line.find(c.key) != std::string::npos) ++mentions;
  // Exactly one line: none would hide the bad value, and more would mean it is reported again on a
  // second read or in each of the three frames.
  EXPECT_EQ(mentions, 1) << c.key << " = " << c.value;
}

// Characters run from 1 to 6, so the table tries 0 just below, 9 above and a negative number; the
// score limit is likewise broken at both ends.
INSTANTIATE_TEST_SUITE_P(Table, BadStoredValue,
                         ::testing::Values(BadValue{"P1Character", 0, 0}, BadValue{"P1Character", 9, 0},
                                           BadValue{"P1Character", -3, 0}, BadValue{"P2Character", 7, 1},
                                           BadValue{"SelectedMap", 42, 2}, BadValue{"Opponent", 7, 0},
                                           BadValue{"MaxScore", -5, 0}, BadValue{"MaxScore", 1000, 0},
                                           BadValue{"GameMode", 12, 0}));

// PlayerTwo alone would also fit the computer opponent. LeftP2 is what proves a human duel,
// because the computer's court has no such button.
TEST(MatchSetup, BadOpponentFallsBackToAHumanDuel) {
  TestGame game({{"Opponent", 7}});
  game.Load("Map01");
  game.Run(2);
  EXPECT_NE(game.Find("PlayerTwo"), nullptr);
  EXPECT_NE(game.Find("LeftP2"), nullptr);
}

// Map 42 does not exist, so there is no wall to take from it, yet training can't be played without
// one.
TEST(MatchSetup, TrainingOnABadMapUsesThisCourtsWall) {
  TestGame game({{"Opponent", 2}, {"SelectedMap", 42}});
  game.Load("Map01");
  game.Run(2);
  engine::SceneObject* wall = game.Scene().FindWithTag("TrainingWall");
  ASSERT_NE(wall, nullptr);
  EXPECT_NEAR(wall->Position().y, 2.2f, 1e-4);  // the template's own place, in front of the top goals
}

// The scene's names, tags and child order are what lookups depend on, so renaming or moving an
// object shows up here first. Plain lookups use EXPECT to list every missing name in one run;
// ASSERT stands where the next line dereferences the result.
TEST(MatchScene, HoldsEveryNamedObject) {
  TestGame game;
  game.Load("Map01");
  game.Run(1);
  for (const char* name : {"Camera", "$GameManager", "Canvas", "Field", "$TouchControls", "WallLeft", "WallRight",
                           "NoPlayerBanner", "NoPlayerBannerTitle", "NoPlayerBannerRules", "Player01Image",
                           "Player02Image", "ShadowP1", "ShadowP2", "LeftP1", "RightP1", "ThrowP1", "LiftP1",
                           "SuperP1", "AiP1", "P1SPCoolDown", "LeftP2", "RightP2", "ThrowP2", "LiftP2", "SuperP2",
                           "AiP2", "P2SPCoolDown", "Winner", "Loser", "Draw01", "Draw02"})
    EXPECT_NE(game.Find(name), nullptr) << name;
  for (const char* name : {"GoalBot01", "GoalBot02", "GoalBot03", "GoalTop01", "GoalTop02", "GoalTop03"}) {
    ASSERT_NE(game.Find(name), nullptr) << name;
    EXPECT_EQ(game.Find(name)->Tag(), "Goal") << name;
  }
  EXPECT_EQ(game.Find("WallLeft")->Tag(), "Wall");
  // Both poles share a tag, so they are counted by it instead of being looked up by name.
  EXPECT_EQ(game.Scene().FindAllWithTag("MiddleWall").size(), 2u);  // the net's poles

  // panels: two numbers of five labels each, the background at index 3 (scores) or 4 (sets)
  for (const char* panel : {"ScoreP1", "ScoreP2", "SetP1", "SetP2"}) {
    engine::SceneObject* p = game.Find(panel);
    ASSERT_NE(p, nullptr) << panel;
    EXPECT_NE(p->Get<engine::Animator>(), nullptr) << panel;
    EXPECT_FLOAT_EQ(p->Position().x, 5.5f) << panel;  // out of view until a point
    // rfind with position 0 tests for a prefix: "ScoreP1" starts with "Score" and gives 3, "SetP1"
    // does not and gives 4.
    const size_t bg = std::string(panel).rfind("Score", 0) == 0 ? 3 : 4;
    ASSERT_NE(p->Child(bg), nullptr) << panel;
    EXPECT_NE(p->Child(bg)->Get<game::ScoreBackgroundBehavior>(), nullptr) << panel;
    for (const char* side : {"-1", "-2"}) {
      engine::SceneObject* number = game.Find(std::string(panel) + side);
      ASSERT_NE(number, nullptr) << panel << side;
      EXPECT_NE(number->Get<game::ScoreContainerBehavior>(), nullptr);
      // Has to hold before the loop below, which dereferences children 0 to 4.
      ASSERT_EQ(number->ChildCount(), 5u);
      for (size_t i = 0; i < 5; ++i) EXPECT_NE(number->Child(i)->Get<engine::TextLabel>(), nullptr);
    }
  }
  // player two's controls face player two
  EXPECT_FLOAT_EQ(game.Find("ThrowP2")->LocalEuler().z, 180.0f);
  // The net lies at y 0, so the signs alone show that each button is in its own player's half.
  EXPECT_GT(game.Find("ThrowP2")->Position().y, 0.0f);
  EXPECT_LT(game.Find("ThrowP1")->Position().y, 0.0f);
}

}  // namespace

namespace {

// One character on both sides: a ring in each side's colour under each of them tells them
// apart; with two characters, or nobody on the other side, no ring.
TEST(MatchSetup, AMirrorMatchRingsEachSideInItsColour) {
  struct Case {
    const char* what;
    int p1, p2, opponent;
    bool rings;
  } cases[] = {
      {"the same character twice", 3, 3, 0, true},
      {"the same against the computer", 5, 5, 1, true},
      {"two characters", 1, 2, 0, false},
      {"the training wall", 4, 4, 2, false},
  };
  // A fresh game for each case, so no ring or stored character carries over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game({{"Opponent", c.opponent}, {"P1Character", c.p1}, {"P2Character", c.p2}});
    game.Load("Map01");
    game.Run(40);
    engine::Color colours[2];
    for (int side = 0; side < 2; ++side) {
      engine::SceneObject* character = game.Find(side == 0 ? "PlayerOne" : "PlayerTwo");
      // Against the training wall there is no second character, which is right only if the case
      // expects no rings. The colour slot then stays unset and is not read, because the colours
      // are compared only where rings are expected.
      if (!character) {
        EXPECT_FALSE(c.rings);
        continue;
      }
      // The ring is the character's first child and is there even when unused; the renderer's
      // enabled state decides whether it shows. Putting another child before it would break this
      // lookup.
      engine::SceneObject* marker = character->Child(0);
      ASSERT_NE(marker, nullptr);
      auto* ring = marker->Get<engine::SpriteRenderer>();
      ASSERT_NE(ring, nullptr);
      EXPECT_EQ(ring->Enabled(), c.rings);
      // A white tint leaves the sprite as drawn, so the side's colour must go to the ring alone.
      EXPECT_EQ(character->Get<engine::SpriteRenderer>()->Tint, engine::Color(1, 1, 1, 1))
          << "the character keeps its own colours";
      colours[side] = ring->Tint;
    }
    if (c.rings) {
      EXPECT_NE(colours[0], colours[1]) << "each side has its own colour";
      // Only the stronger channel is compared, blue over red here and red over blue for the other
      // side, so the exact shades can be adjusted without touching the test.
      EXPECT_GT(colours[0].b, colours[0].r) << "player one's is the blue of its goals";
      EXPECT_GT(colours[1].r, colours[1].b) << "player two's the orange of its goals";
    }
    // All four setups are valid, including the same character on both sides, so none of them may
    // log a fallback or a complaint.
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
  }
}

}  // namespace
