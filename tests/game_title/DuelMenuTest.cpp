// The duel setup menu and its number pad, driven by taps and keys on the real scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "game/menus/duel/DuelMenuBehavior.h"
#include "game/menus/duel/PopupNumbersBehavior.h"

using menu_test::Back;
using menu_test::Enter;
using menu_test::SpriteOf;
using menu_test::Tap;
using menu_test::TestGame;
using menu_test::TextOf;

namespace {

// Each test builds its own game from the integers it wants in the store, loads the menu scene,
// acts on it mostly through taps or menu keys, and reads the outcome from labels, sprites, the
// menu object and the store. Menu, Lit and RowsShown are the shared readers, so they work only
// after the scene is loaded. Closing a pad or changing scene is followed by one more frame before
// the result is read.
game::DuelMenuBehavior* Menu(TestGame& game) { return game.Get<game::DuelMenuBehavior>("$DuelMenu"); }

// The two-state buttons that are lit, in scene order.
std::vector<std::string> Lit(TestGame& game) {
  std::vector<std::string> lit;
  // The result follows this list, whatever was tapped first, so expected lists must name the
  // opponent button before its difficulty or bounce button.
  for (const char* name : {"PlayerBackground", "AIBackground", "EasyBackground", "NormalBackground", "HardBackground",
                           "WallBackground", "NormalBouncesBackground", "RandomBouncesBackground"}) {
    const std::string sprite = SpriteOf(game, name);
    if (sprite.size() > 2 && sprite.compare(sprite.size() - 2, 2, "On") == 0) lit.push_back(name);
  }
  return lit;
}

// The points and sets rows are shown: their numbers can be reached.
bool RowsShown(TestGame& game) {
  // Both objects of a row must be found, so a half-hidden row counts as hidden.
  const bool score = game.Find("ScoreNbBackground") && game.Find("ScoreText");
  const bool sets = game.Find("SetsPlusBackground") && game.Find("SetsText");
  // The two rows must appear and vanish together; a mismatch fails the calling test here, and the
  // helper then returns false.
  EXPECT_EQ(score, sets);
  return score && sets;
}

using Strings = std::vector<std::string>;

TEST(DuelMenu, OpensWithTheStoredChoiceLit) {
  struct Case {
    std::map<std::string, int> stored;
    Strings lit;
    bool rows;
    int logLines;
  };
  // The first case also stores a difficulty and a bounce, yet only the player button may light:
  // those choices show only under their own opponent.
  for (const Case& c : {
           Case{{{"Opponent", 0}, {"Difficulty", 2}, {"Bounce", 1}}, {"PlayerBackground"}, true, 0},
           Case{{{"Opponent", 1}, {"Difficulty", 1}}, {"AIBackground", "NormalBackground"}, true, 0},
           Case{{{"Opponent", 1}, {"Difficulty", 2}}, {"AIBackground", "HardBackground"}, true, 0},
           Case{{{"Opponent", 2}, {"Bounce", 1}}, {"WallBackground", "RandomBouncesBackground"}, false, 0},
           // a challenge's opponent left in the store: the nearest duel is training
           Case{{{"Opponent", 3}, {"Bounce", 0}}, {"WallBackground", "NormalBouncesBackground"}, false, 0},
           // values no menu writes: one line each and a safe choice
           Case{{{"Opponent", 9}}, {"PlayerBackground"}, true, 1},
           Case{{{"Opponent", -1}}, {"PlayerBackground"}, true, 1},
           Case{{{"Opponent", 1}, {"Difficulty", 7}}, {"AIBackground", "EasyBackground"}, true, 1},
           Case{{{"Opponent", 2}, {"Bounce", 4}}, {"WallBackground", "NormalBouncesBackground"}, false, 1},
       }) {
    // The trace uses the last lit button, so each case needs at least one name in its list; back()
    // on an empty vector is undefined.
    SCOPED_TRACE(c.lit.back());
    TestGame game(c.stored);
    Enter(game, "DuelMenu");
    EXPECT_EQ(Lit(game), c.lit);
    EXPECT_EQ(RowsShown(game), c.rows);
    EXPECT_EQ(Menu(game)->IsTraining(), !c.rows);
    // Opponent 3 must be accepted quietly, while 9 and -1 cost one log line each.
    EXPECT_EQ(game.logLines.size(), static_cast<size_t>(c.logLines));
  }
}

TEST(DuelMenu, UnusableStoredNumbersShowTheDefaults) {
  // Both numbers of each pair are out of range, hence two log lines per game. The values 0 and 100
  // sit just outside the accepted 1 to 99.
  for (const auto& [score, sets] : {std::pair{0, 0}, std::pair{500, -3}, std::pair{100, 1000}}) {
    SCOPED_TRACE(score);
    TestGame game({{"MaxScore", score}, {"MaxSets", sets}});
    Enter(game, "DuelMenu");
    EXPECT_EQ(TextOf(game, "ScoreNbText"), "12");
    EXPECT_EQ(TextOf(game, "SetsNbText"), "02");
    EXPECT_EQ(game.logLines.size(), 2u);
  }
}

TEST(DuelMenu, MinusStopsAtOneAndPlusAtNinetyNine) {
  TestGame game({{"MaxScore", 1}, {"MaxSets", 99}});
  Enter(game, "DuelMenu");
  EXPECT_EQ(TextOf(game, "ScoreNbText"), "01");
  Tap(game, "ScoreMinusBackground");
  EXPECT_EQ(TextOf(game, "ScoreNbText"), "01");
  // This also proves that the ignored minus left the count at 1: had it slipped to 0 behind the
  // label, one plus would show 01 instead of 02.
  Tap(game, "ScorePlusBackground");
  EXPECT_EQ(TextOf(game, "ScoreNbText"), "02");
  Tap(game, "SetsPlusBackground");
  EXPECT_EQ(TextOf(game, "SetsNbText"), "99");
  Tap(game, "SetsMinusBackground");
  EXPECT_EQ(TextOf(game, "SetsNbText"), "98");
  // The labels are only text; these two lines check the numbers the menu itself holds.
  EXPECT_EQ(Menu(game)->NbScore(), 2);
  EXPECT_EQ(Menu(game)->NbSets(), 98);
}

TEST(DuelMenu, ThePadTypesTwoDigitsAtMostAndNothingKeepsTheOldNumber) {
  struct Case {
    Strings keys;  // "0".."9" or "DEL"
    std::string shown;  // the pad's digits, bar left out
    int number;
    std::string after;  // the points shown once the pad closes (30 before)
  };
  // A third digit is ignored, so 1, 2, 3 stays 12. A lone 0 is typed as 0 but is no usable score,
  // so the old 30 returns, just as it does when nothing is typed.
  for (const Case& c : {Case{{"1", "2", "3"}, "12", 12, "12"}, Case{{"0", "7"}, "07", 7, "07"},
                        Case{{"0"}, "0", 0, "30"}, Case{{}, "", 0, "30"}, Case{{"DEL"}, "", 0, "30"},
                        Case{{"1", "2", "DEL"}, "1", 1, "01"}, Case{{"9", "9", "9"}, "99", 99, "99"}}) {
    // The key count tells apart the two cases that end with no digits: "/0" for no key and "/1"
    // for a lone delete.
    SCOPED_TRACE(c.shown + "/" + std::to_string(c.keys.size()));
    TestGame game({{"MaxScore", 30}});
    Enter(game, "DuelMenu");
    ASSERT_TRUE(Tap(game, "ScoreNbBackground"));
    ASSERT_TRUE(Menu(game)->IsDisplayingPopupScore());
    EXPECT_EQ(TextOf(game, "PopupTitle"), "SCORE");
    for (const std::string& k : c.keys) ASSERT_TRUE(Tap(game, k == "DEL" ? "PadKeyDel" : "PadKey" + k));
    // Read the pad through this pointer only while it is open; its object is gone after the OK tap
    // below.
    auto* pad = game.Get<game::PopupNumbersBehavior>("PopupNumbers");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Typed(), c.shown);
    EXPECT_EQ(pad->Number, c.number);
    std::string label = TextOf(game, "PopupText");
    // The bar blinks, so the label may or may not end with it at this moment. The empty test
    // guards back().
    if (!label.empty() && label.back() == '|') label.pop_back();
    EXPECT_EQ(label, c.shown);
    // the screen's own buttons wait under the pad's panel
    Tap(game, "AIBackground");
    EXPECT_TRUE(Menu(game)->IsDisplayingPopupScore());
    EXPECT_EQ(Lit(game), Strings{"PlayerBackground"});
    ASSERT_TRUE(Tap(game, "ButtonBackBackground"));
    game.Run(1);
    EXPECT_FALSE(Menu(game)->IsDisplayingPopupScore());
    EXPECT_EQ(game.Find("PopupNumbers"), nullptr);
    EXPECT_EQ(TextOf(game, "ScoreNbText"), c.after);
  }
}

TEST(DuelMenu, TheBarBlinksAfterTheDigitsWhoStayInPlace) {
  TestGame game;
  Enter(game, "DuelMenu");
  ASSERT_TRUE(Tap(game, "SetsNbBackground"));
  Tap(game, "PadKey4");
  game.RunSeconds(0.2);  // between two blinks
  std::vector<std::string> seen;
  std::vector<float> xs;
  // Samples 0.4 s apart must alternate, so four of them cover two full blinks. The 0.2 s wait
  // above keeps them away from the moment of switching.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(TextOf(game, "PopupText"));
    xs.push_back(game.Find("PopupText")->Position().x);
    game.RunSeconds(0.4);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(seen[1], seen[3]);
  // Alternating alone would accept any two texts; this pins them to "4|" and "4", and ties the
  // label's shift to the bar being shown.
  for (size_t i = 0; i < seen.size(); ++i) {
    const bool bar = seen[i] == "4|";
    EXPECT_TRUE(bar || seen[i] == "4") << seen[i];
    EXPECT_NEAR(xs[i], bar ? game::PopupNumbersBehavior::kInputBarShift : 0.0f, 1e-4);
  }
}

TEST(DuelMenu, TheBackdropClosesThePadAndThePanelDoesNot) {
  TestGame game({{"MaxSets", 3}});
  Enter(game, "DuelMenu");
  ASSERT_TRUE(Tap(game, "SetsNbBackground"));
  Tap(game, "PadKey5");
  menu_test::TapAt(game, {1.6f, 2.5f});  // the panel's corner, between no keys
  EXPECT_TRUE(Menu(game)->IsDisplayingPopupSets());
  menu_test::TapAt(game, {0, -3.3f});  // below the panel
  game.Run(1);
  EXPECT_FALSE(Menu(game)->IsDisplayingPopupSets());
  // The backdrop accepts the typed number as OK does; 03 here would mean it was dropped.
  EXPECT_EQ(TextOf(game, "SetsNbText"), "05");
}

TEST(DuelMenu, OnePadAtATime) {
  TestGame game;
  Enter(game, "DuelMenu");
  ASSERT_TRUE(Tap(game, "ScoreNbBackground"));
  // Called directly because the open pad keeps taps from reaching the sets button.
  Menu(game)->DisplayPopupNumbersSets();
  game.Run(1);
  EXPECT_FALSE(Menu(game)->IsDisplayingPopupSets());
  // 10 + 1 + 1 + 1 = 13; a second pad would add its own buttons to the count.
  EXPECT_EQ(game.Scene().FindAllWithTag("ButtonPopup").size(), 13u);  // ten digits, delete, OK, backdrop
  EXPECT_EQ(TextOf(game, "PopupTitle"), "SCORE");
}

TEST(DuelMenu, EscapeClosesTheOpenPadWithItsNumberAndThenLeavesForTheTitle) {
  TestGame game({{"MaxSets", 2}, {"Opponent", 1}});
  Enter(game, "DuelMenu");
  ASSERT_TRUE(Tap(game, "SetsNbBackground"));
  Tap(game, "PadKey8");
  Back(game);
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "DuelMenu");
  EXPECT_FALSE(Menu(game)->IsDisplayingPopupSets());
  EXPECT_EQ(TextOf(game, "SetsNbText"), "08");
  Back(game);
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  // leaving stores nothing
  EXPECT_EQ(game.Store().GetInt("MaxSets", 0), 2);
}

TEST(DuelMenu, TheWallHidesTheRowsAndTheComputerBringsBackItsLevel) {
  TestGame game({{"Opponent", 1}, {"Difficulty", 2}});
  Enter(game, "DuelMenu");
  // One tap on a bounce button changes the opponent to the wall as well, without touching the wall
  // button first.
  ASSERT_TRUE(Tap(game, "RandomBouncesBackground"));
  // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
  // inside the braces.
  EXPECT_EQ(Lit(game), (Strings{"WallBackground", "RandomBouncesBackground"}));
  EXPECT_FALSE(RowsShown(game));
  EXPECT_TRUE(game.Find("Score") && game.Find("SetsButtons"));  // the rows' holders stay
  ASSERT_TRUE(Tap(game, "AIBackground"));
  EXPECT_EQ(Lit(game), (Strings{"AIBackground", "HardBackground"}));
  EXPECT_TRUE(RowsShown(game));
  ASSERT_TRUE(Tap(game, "WallBackground"));  // the bounce chosen before is lit again
  EXPECT_EQ(Lit(game), (Strings{"WallBackground", "RandomBouncesBackground"}));
  // Likewise a difficulty button picks the computer by itself, even from the wall.
  ASSERT_TRUE(Tap(game, "EasyBackground"));
  EXPECT_EQ(Lit(game), (Strings{"AIBackground", "EasyBackground"}));
  ASSERT_TRUE(Tap(game, "PlayerBackground"));
  EXPECT_EQ(Lit(game), (Strings{"PlayerBackground"}));
  EXPECT_TRUE(RowsShown(game));
}

TEST(DuelMenu, ConfirmStoresAllSixChoicesAndGoesToCharacterSelection) {
  TestGame game({{"Opponent", 1}, {"Difficulty", 1}, {"MaxScore", 7}, {"MaxSets", 3}, {"GameMode", 4}});
  Enter(game, "DuelMenu");
  // The number taps must come before the bounce tap, which switches to the wall and hides both
  // rows.
  Tap(game, "ScorePlusBackground");
  Tap(game, "SetsMinusBackground");
  ASSERT_TRUE(Tap(game, "RandomBouncesBackground"));
  ASSERT_TRUE(Tap(game, "ConfirmBackground"));
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "CharSelScene");
  // Score 7 + 1 = 8 and sets 3 - 1 = 2. The bounce tap turns opponent 1 into 2 and sets the
  // bounce, the difficulty is stored although the wall does not use it, and game mode 4 is
  // overwritten with 0.
  const std::map<std::string, int> expected = {{"GameMode", 0}, {"Opponent", 2}, {"Difficulty", 1},
                                               {"Bounce", 1},   {"MaxScore", 8}, {"MaxSets", 2}};
  // The fallback -1 matches no expected value, so an unwritten key cannot pass for the stored 0.
  for (const auto& [key, value] : expected) EXPECT_EQ(game.Store().GetInt(key, -1), value) << key;
}

TEST(DuelMenu, TheConfirmButtonComesInLast) {
  TestGame game;
  // Plain Load instead of Enter, which would run the whole entrance before the first check.
  game.Load("DuelMenu");
  game.Run(12);  // 0.2 s: the rows are coming in
  EXPECT_LT(game.Find("ConfirmButton")->LocalPosition().x, -5);
  game.Run(menu_test::kEntranceFrames);
  EXPECT_NEAR(game.Find("ConfirmButton")->LocalPosition().x, 0, 1e-4);
  EXPECT_NEAR(game.Get<engine::SpriteRenderer>("ConfirmBackground")->Tint.a, 1, 1e-3);
}

TEST(DuelMenu, MenuKeysChooseTheComputerAndTypeOnThePad) {
  TestGame game;
  Enter(game, "DuelMenu");
  menu_test::Key(game, "MenuRight");  // shows the focus, on the first button once the rows are in
  auto* focus = game.Get<game::MenuFocusBehavior>("$MenuFocus");
  ASSERT_NE(focus, nullptr);
  // The focus holds an id, so it is resolved to a live object and checked for null before its name
  // is read.
  ASSERT_NE(game.Scene().Live(focus->Focused()), nullptr);
  EXPECT_EQ(game.Scene().Live(focus->Focused())->Name(), "PlayerBackground");
  ASSERT_TRUE(menu_test::FocusOn(game, "AIBackground", "MenuRight"));
  menu_test::Key(game, "MenuPress");
  // Nothing was stored, so choosing the computer lights the easy level.
  EXPECT_EQ(Lit(game), (Strings{"AIBackground", "EasyBackground"}));
  ASSERT_TRUE(menu_test::FocusOn(game, "SetsNbBackground", "MenuDown"));
  menu_test::Key(game, "MenuPress");
  ASSERT_TRUE(Menu(game)->IsDisplayingPopupSets());
  // With the pad open the same focus reaches its keys, so the number is typed and confirmed
  // without a tap.
  ASSERT_TRUE(menu_test::FocusOn(game, "PadKey3", "MenuRight"));
  menu_test::Key(game, "MenuPress");
  ASSERT_TRUE(menu_test::FocusOn(game, "ButtonBackBackground", "MenuDown"));
  menu_test::Key(game, "MenuPress");
  game.Run(1);
  EXPECT_FALSE(Menu(game)->IsDisplayingPopupSets());
  EXPECT_EQ(TextOf(game, "SetsNbText"), "03");
}

}  // namespace
