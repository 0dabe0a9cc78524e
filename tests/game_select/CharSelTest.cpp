// The character screen: choosing, the random pick, confirmations for each kind of opponent,
// the way on, and bad stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/menus/selection/CharSelButtonBehavior.h"
#include "game/menus/selection/CharSelManagerBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"
#include "SelectScreens.h"

using namespace select_test;

namespace {

// Drives the character screen with taps and keys, then checks what it shows, what it stores and
// which scene follows. A CharSel starts a game from the settings, loads the screen and waits for
// its panels; a test then acts and reads the outcome from the store, the scene's objects and the
// manager. Game time matters, because a complete confirmation leads on only after about a second.
// The constants belong to two settings, kAI and kWall to Opponent and kTournament to GameMode, so
// two of them may both be 1.
constexpr int kAI = 1, kWall = 2, kTournament = 1;

// The settings under test are laid over the duel defaults and handed to the game before the scene
// loads, so the screen opens with them already stored.
struct CharSel {
  explicit CharSel(std::map<std::string, int> settings) : game(Settings(settings)) {
    game.Load("CharSelScene");
    game.RunSeconds(0.8);  // the panels have slid in
  }
  // Dereferenced without a check, so it may be called only while the character screen is the
  // loaded scene.
  game::CharSelManagerBehavior& Manager() { return *game.Get<game::CharSelManagerBehavior>("$CharSelManager"); }
  // A missing button counts as unlit, so a false result does not prove that the button exists.
  bool Lit(const std::string& button) {
    auto* b = game.Get<game::CharSelButtonBehavior>(button);
    return b && b->ShowsSpriteOn();
  }
  // Names of what a player's keys may visit.
  std::vector<std::string> Reach(const char* focus) {
    // Stays empty when the focus object is missing, so a loop over the result can pass without
    // checking a name.
    std::vector<std::string> names;
    if (auto* f = game.Get<game::MenuFocusBehavior>(focus))
      for (engine::ObjectId id : f->Items()) names.push_back(game.Scene().Live(id)->Name());
    return names;
  }
  int Punchlines() { return CountNamed(game, "PunchlineText"); }  // the words go after a second
  TestGame game;
};

}  // namespace

TEST(CharSel, TappingTheChosenCharacterAgainLeavesItToChance) {
  CharSel s({{"P1Character", 3}});
  EXPECT_TRUE(s.Lit("P1-3"));
  EXPECT_EQ(TextOf(s.game, "P1CharacterName"), "HANS GRUBER");

  Tap(s.game, "P1-3");
  s.game.RunSeconds(0.2);
  // No character may stay lit once the choice is random; the number is printed to tell which one
  // did.
  for (int c = 1; c <= 6; ++c) EXPECT_FALSE(s.Lit("P1-" + std::to_string(c))) << c;
  EXPECT_EQ(TextOf(s.game, "P1CharacterName"), "RANDOM");
  EXPECT_EQ(TextOf(s.game, "P1CharacterSkill"), "???");
  EXPECT_EQ(SpriteOf(s.game, "P1CharacterSprite"), "Portraits/Portrait00");
  // Zero is the stored form of a random choice, apart from the characters 1 to 6.
  EXPECT_EQ(Stored(s.game, "P1Character"), 0);

  // another character lights alone, with its texts, and is stored at once
  Tap(s.game, "P1-5");
  // Read before any further wait: the choice must be stored within the two frames of the tap,
  // while lights and texts get 0.2 seconds more.
  EXPECT_EQ(Stored(s.game, "P1Character"), 5);
  s.game.RunSeconds(0.2);
  EXPECT_TRUE(s.Lit("P1-5"));
  EXPECT_FALSE(s.Lit("P1-3"));
  EXPECT_EQ(TextOf(s.game, "P1CharacterName"), "MARK FRIDOM");
  EXPECT_EQ(TextOf(s.game, "P1CharacterSkill"), "SNIPER\nRIFLE");
  EXPECT_EQ(SpriteOf(s.game, "P1CharacterSprite"), "Portraits/Portrait05");
  // The 1 comes from the default settings; a key missing from the store would read as -99.
  EXPECT_EQ(Stored(s.game, "P2Character"), 1) << "player two's choice is not touched";
}

TEST(CharSel, AgainstAHumanBothConfirmAndEveryConfirmationShouts) {
  CharSel s({});
  Tap(s.game, "P1-Confirm");
  EXPECT_TRUE(s.Manager().IsConfirmed(1));
  EXPECT_EQ(s.Punchlines(), 1);
  // Longer than the delay that follows a full confirmation, so a screen that went on with one side
  // alone would be caught here.
  s.game.RunSeconds(1.5);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "CharSelScene") << "one side alone does not go on";
  EXPECT_EQ(s.Punchlines(), 0) << "a shout lasts a second";

  // The same button works as a toggle: this tap withdraws the confirmation, and the next one gives
  // it again with a new shout.
  Tap(s.game, "P1-Confirm");
  EXPECT_FALSE(s.Manager().IsConfirmed(1));
  EXPECT_EQ(s.Punchlines(), 0) << "taking it back says nothing";
  Tap(s.game, "P1-Confirm");
  EXPECT_EQ(s.Punchlines(), 1);

  Tap(s.game, "P2-Confirm");
  // Player one's second shout is only a few frames old, so both are on screen together.
  EXPECT_EQ(s.Punchlines(), 2);
  // The two waits bracket the delay: the screen still stands 0.9 seconds after the second
  // confirmation and has changed by 1.1.
  s.game.RunSeconds(0.9);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "CharSelScene");
  s.game.RunSeconds(0.2);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
}

TEST(CharSel, ANewChoiceAfterConfirmingTakesTheConfirmationBack) {
  CharSel s({});
  Tap(s.game, "P2-Confirm");
  EXPECT_TRUE(s.Lit("P2-Confirm"));
  // Player two starts on character 1, so tapping 4 is a real change of choice and not the repeated
  // tap that means random.
  Tap(s.game, "P2-4");
  EXPECT_FALSE(s.Manager().IsConfirmed(2));
  EXPECT_FALSE(s.Lit("P2-Confirm"));
  Tap(s.game, "P1-Confirm");
  // Had player two's confirmation survived, both sides would now agree and the map screen would be
  // up well within this time.
  s.game.RunSeconds(1.5);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "CharSelScene");
}

TEST(CharSel, AgainstTheComputerPlayerOneChoosesForBothAndGoesOnAlone) {
  CharSel s({{"Opponent", kAI}});
  engine::SceneObject* panel = s.game.Find("PLAYER TWO");
  ASSERT_NE(panel, nullptr);
  // The remainder lets a full turn count as none: 360 gives 0.
  EXPECT_NEAR(std::fmod(panel->LocalEuler().z, 360.f), 0, 1e-3) << "turned to face player one";
  EXPECT_NEAR(panel->LocalPosition().y, 3.618f, 1e-4);
  EXPECT_EQ(TextOf(s.game, "P2PlayerName"), "AI");
  // The button's object is still found here; it is its sprite that is switched off.
  EXPECT_FALSE(s.game.Get<engine::SpriteRenderer>("P2-Confirm")->Enabled());

  const std::vector<std::string> reach = s.Reach("$MenuFocus");
  // std::find returns end() for a missing name, so "not end" means reachable and "end" in the next
  // check means out of reach.
  EXPECT_NE(std::find(reach.begin(), reach.end(), "P2-6"), reach.end()) << "player one's keys reach both panels";
  EXPECT_EQ(std::find(reach.begin(), reach.end(), "P2-Confirm"), reach.end());
  EXPECT_EQ(s.game.Find("$MenuFocusP2"), nullptr);
  Tap(s.game, "P2-6");
  EXPECT_EQ(Stored(s.game, "P2Character"), 6);
  Tap(s.game, "P1-Confirm");
  EXPECT_EQ(s.Punchlines(), 2) << "both characters shout";
  // Half a second falls inside the delay, so the next tap reaches a screen that is confirmed but
  // has not yet changed.
  s.game.RunSeconds(0.5);
  Tap(s.game, "P1-2");
  EXPECT_EQ(Stored(s.game, "P1Character"), 1) << "the buttons are off once it goes on";
  // Together with the 0.5 seconds above this makes 1.1 since the confirmation, enough for the
  // change of scene.
  s.game.RunSeconds(0.6);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
}

// Nobody chooses for player two: the wall, or a tournament's ladder, stands in its place.
TEST(CharSel, WallAndTournamentLetPlayerOneAloneChoose) {
  struct Case {
    const char* what;
    int mode, opponent;
    const char* standIn;
  };
  for (const Case& c : {Case{"wall", 0, kWall, "Menus/CharSelWall"},
                        Case{"tournament", kTournament, kAI, "Menus/CharSelTournament"}}) {
    SCOPED_TRACE(c.what);
    // Player two's 4 differs from the default 1, so the check after the confirmation can tell an
    // untouched value from a reset one.
    CharSel s({{"GameMode", c.mode}, {"Opponent", c.opponent}, {"P2Character", 4}, {"NbOpponents", 3}});
    // Written after the character screen has loaded and before the ladder's scene does, so it is
    // in the store when that scene starts.
    s.game.Store().SetString("TournamentDifficulties", "001");
    engine::SceneObject* panel = s.game.Scene().Find("PLAYER TWO");
    ASSERT_NE(panel, nullptr);
    // Checks all children but the last. Writing i + 1 on the left avoids ChildCount() - 1, which
    // would wrap to a huge number for a panel without children.
    for (size_t i = 0; i + 1 < panel->ChildCount(); ++i) EXPECT_FALSE(panel->Child(i)->ActiveSelf()) << i;
    EXPECT_EQ(s.game.Find("P2-1"), nullptr);
    EXPECT_EQ(SpriteOf(s.game, "P2WallSprite"), c.standIn);
    EXPECT_NEAR(s.game.Find("P2Wall")->LocalPosition().x, 0, 1e-4) << "slid in";
    EXPECT_EQ(s.game.Find("$MenuFocusP2"), nullptr);

    Tap(s.game, "P1-Confirm");
    EXPECT_EQ(s.Punchlines(), 1);
    s.game.RunSeconds(1.1);
    EXPECT_EQ(Stored(s.game, "P2Character"), 4);
    if (c.mode == kTournament) {
      // the ladder comes next, and the way back from it leads to the challenges
      s.game.Run(1);
      EXPECT_EQ(s.game.Scene().ActiveSceneName(), "TournamentMatch");
      // Covers the whole run, from loading the character screen to the arrival on the ladder.
      EXPECT_EQ(s.game.logLines, std::vector<std::string>{});
      game::GenericMenuManagerBehavior* menu = game::FindMenuManager(s.game.Scene());
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->BackSceneName, "ChallengesMenu");
    } else {
      EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
    }
  }
}

TEST(CharSel, BadStoredValuesFallBackWithOneLine) {
  // All three are out of range, and each accounts for one log line. The characters fall back to 1,
  // and the fallback is written to the store too.
  CharSel s({{"P1Character", 12}, {"P2Character", -3}, {"Opponent", 9}});
  EXPECT_EQ(s.game.logLines.size(), 3u) << ::testing::PrintToString(s.game.logLines);
  EXPECT_EQ(Stored(s.game, "P1Character"), 1);
  EXPECT_EQ(Stored(s.game, "P2Character"), 1);
  EXPECT_TRUE(s.Lit("P1-1"));
  EXPECT_EQ(TextOf(s.game, "P1CharacterName"), "MARY POPPIN");
  // laid out for two players: player two keeps its own panel and its own confirmation
  EXPECT_NE(s.game.Find("P2-Confirm"), nullptr);
  EXPECT_EQ(TextOf(s.game, "P2PlayerName"), "PLAYER TWO");
  Tap(s.game, "P1-Confirm");
  // An unknown opponent is treated as a human, so player one's confirmation alone must not lead
  // on.
  s.game.RunSeconds(1.5);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "CharSelScene");
}

TEST(CharSel, TwoPlayersChooseAtOnceWithTheirOwnKeys) {
  CharSel s({});
  // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
  for (const std::string& n : s.Reach("$MenuFocus")) EXPECT_TRUE(n.rfind("P1-", 0) == 0 || n == "BackButton") << n;
  for (const std::string& n : s.Reach("$MenuFocusP2")) EXPECT_EQ(n.rfind("P2-", 0), 0u) << n;
  // Six characters, the confirmation and BackButton make 8; player two has no BackButton, hence 7.
  // The counts also keep the loops above from passing on an empty list.
  EXPECT_EQ(s.Reach("$MenuFocus").size(), 8u);
  EXPECT_EQ(s.Reach("$MenuFocusP2").size(), 7u);
  FocusBoth(s.game, "P1-4", "MenuRight", "P2-2", "MenuRightP2");
  PressBoth(s.game);
  // one tap each: a second one would have turned the choice to random
  EXPECT_EQ(Stored(s.game, "P1Character"), 4);
  EXPECT_EQ(Stored(s.game, "P2Character"), 2);
  FocusBoth(s.game, "P1-Confirm", "MenuDown", "P2-Confirm", "MenuUpP2");
  PressBoth(s.game);
  EXPECT_TRUE(s.Manager().IsConfirmed(1));
  EXPECT_TRUE(s.Manager().IsConfirmed(2));
  s.game.RunSeconds(1.1);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
}
