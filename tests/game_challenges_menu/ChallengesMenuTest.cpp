// The challenges menu on the real scene: what the stored progress opens, what each level
// writes for its match, and that locked levels stay out of reach of fingers and keys.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/menus/challenges/ChallengesMenuBehavior.h"
#include "game/ui/MenuFocusBehavior.h"
#include "game/ui/UiGeometry.h"
#include "game_title/MenuTestSupport.h"

using menu_test::Enter;
using menu_test::Reached;
using menu_test::SpriteOf;
using menu_test::Tap;
using menu_test::TestGame;

namespace {

using Ints = std::map<std::string, int>;

// The order matters: the progress test indexes this array and each case's expected rows with the
// same number, so reordering one means reordering the other. The words are also the prefixes of
// the scene's object names.
const char* const kRows[] = {"Tournament", "Targets", "Catch", "Breakout"};

// Pads the level to two digits, so "Targets" and 1 give "Targets01Button". Callers append
// "Background" for the touchable plate or "Label" for its text.
std::string LevelName(const std::string& row, int level) {
  return row + (level < 10 ? "0" : "") + std::to_string(level) + "Button";
}

// One letter per level of the row: C cleared, O open, L locked. A level that looks locked
// but can still be touched (or the other way round) is reported as '?'.
std::string RowState(TestGame& game, const std::string& row) {
  std::string state;
  // Four covers the longest row, the tournament. A level without a button object is skipped and
  // adds no letter, so a three-level row yields three letters, such as "OLL".
  for (int level = 1; level <= 4; ++level) {
    const std::string name = LevelName(row, level);
    if (!game.Find(name)) continue;
    engine::SceneObject* plate = game.Find(name + "Background");
    auto* label = game.Get<engine::TextLabel>(name + "Label");
    auto* view = game.Get<engine::SpriteRenderer>(name + "Background");
    // A button that lacks a part gives '!', which matches no expected row: the comparison fails
    // with a readable string, and the pointers below are not followed while null.
    if (!plate || !label || !view) {
      state += '!';
      continue;
    }
    // Both the text and the plate must be faded. If just one of them is, the level counts as
    // bright, and a disabled box then turns it into '?'.
    const bool dimmed = label->Tint.a < 0.6f && view->Tint.a < 0.6f;
    const bool touchable = game::HasEnabledBox(*plate);
    const bool cleared = SpriteOf(game, name + "Background").find("Cleared") != std::string::npos;
    // The two flags must be opposites: dimmed and untouchable is locked, bright and touchable is
    // open or cleared. Equal flags mean that look and touch disagree. A tick on a dimmed plate is
    // a contradiction too.
    if (dimmed == touchable || (cleared && dimmed))
      state += '?';
    else
      state += dimmed ? 'L' : cleared ? 'C' : 'O';
  }
  return state;
}

// A stored number is the next level to beat: Targets at 3 reads "CCO", at 4 "CCC". Tournaments
// also depend on the other rows: with 3, 2 and 4 stored, the lowest row has one level beaten and
// one tournament is open.
TEST(ChallengesMenu, TheStoredProgressClearsOpensAndLocksTheLevels) {
  struct Case {
    const char* what;
    Ints stored;
    std::vector<std::string> rows;  // tournament, targets, catch, breakout
    // Complaints expected in the log; cases that leave it out demand a silent menu.
    size_t logLines = 0;
  };
  // 4 is one past the third level, the highest value these rows accept, so each of them reads
  // "CCC".
  const Ints allThree = {{"Targets", 4}, {"Catch", 4}, {"Breakout", 4}};
  // Takes the map by value, so allThree stays unchanged and calls can be nested to replace two
  // keys.
  auto with = [](Ints base, const std::string& key, int value) {
    base[key] = value;
    return base;
  };
  for (const Case& c : {
           // The limits differ by row: 5 is valid for the four tournaments and reads "CCCC", but
           // is out of range for Targets, which has three levels.
           Case{"fresh store", {}, {"LLLL", "OLL", "OLL", "OLL"}},
           Case{"the first level beaten in every row", {{"Targets", 3}, {"Catch", 2}, {"Breakout", 4}},
                {"OLLL", "CCO", "COL", "CCC"}},
           Case{"a row beaten alone opens no tournament", {{"Catch", 4}}, {"LLLL", "OLL", "CCC", "OLL"}},
           Case{"all three rows beaten", allThree, {"OOOL", "CCC", "CCC", "CCC"}},
           Case{"second tournament next", with(allThree, "Tournament", 2), {"COOL", "CCC", "CCC", "CCC"}},
           Case{"the third tournament won", with(allThree, "Tournament", 4), {"CCCO", "CCC", "CCC", "CCC"}},
           Case{"every tournament won", with(allThree, "Tournament", 5), {"CCCC", "CCC", "CCC", "CCC"}},
           // values the game never writes: one line each, and the row as if fresh
           Case{"out of range",
                {{"Targets", 0}, {"Catch", 12}, {"Breakout", -3}, {"Tournament", 12}},
                {"LLLL", "OLL", "OLL", "OLL"},
                4},
           Case{"one bad row among good ones", with(with(allThree, "Targets", 5), "Tournament", -3),
                {"LLLL", "OLL", "CCC", "CCC"}, 2},
       }) {
    SCOPED_TRACE(c.what);
    TestGame game(c.stored);
    Enter(game, "ChallengesMenu");
    ASSERT_EQ(game.Scene().ActiveSceneName(), "ChallengesMenu");
    for (size_t r = 0; r < 4; ++r) EXPECT_EQ(RowState(game, kRows[r]), c.rows[r]) << kRows[r];
    // One line for each bad value: four in the out-of-range case, two where Targets is 5 and
    // Tournament is -3.
    EXPECT_EQ(game.logLines.size(), c.logLines);
    // Bad values must survive as well: the menu shows a fresh row without repairing the store. No
    // case stores -99, so a deleted key shows up as a mismatch.
    for (const auto& [key, value] : c.stored) EXPECT_EQ(game.Store().GetInt(key, -99), value) << "left as it was";
  }
}

TEST(ChallengesMenu, EachLevelStoresItsMatchAndLeadsToItsScene) {
  struct Case {
    const char* button;
    Ints keys;
    // One digit per opponent, so the length equals NbOpponents: "0112" goes with 4. An empty
    // string also marks the case as a challenge in the checks below.
    std::string difficulties;  // tournaments only
    const char* scene;
  };
  // Tournaments differ in level and number of opponents; the rest is fixed, with the ladder
  // starting at opponent 0.
  auto tournament = [](int level, int opponents) {
    return Ints{{"CurrentChallengeDifficulty", level}, {"Opponent", 1}, {"GameMode", 1}, {"NbOpponents", opponents},
                {"TournamentOpponent", 0}, {"MaxScore", 12}, {"MaxSets", 2}};
  };
  // The opponent is the mode plus one: modes 2, 3 and 4 store opponents 3, 4 and 5. MaxSets is
  // left out because a challenge must not touch it.
  auto challenge = [](int mode, int level, int map, int character, int goal) {
    return Ints{{"CurrentChallengeDifficulty", level}, {"Opponent", mode + 1}, {"GameMode", mode},
                {"SelectedMap", map}, {"P1Character", character}, {"MaxScore", goal}};
  };
  for (const Case& c : {
           Case{"Tournament01", tournament(1, 3), "001", "CharSelScene"},
           Case{"Tournament02", tournament(2, 4), "0112", "CharSelScene"},
           Case{"Tournament03", tournament(3, 5), "11222", "CharSelScene"},
           Case{"Tournament04", tournament(4, 5), "22222", "CharSelScene"},
           Case{"Targets01", challenge(2, 1, 1, 2, 20), "", "GameLoadingScene"},
           Case{"Targets02", challenge(2, 2, 6, 4, 20), "", "GameLoadingScene"},
           Case{"Targets03", challenge(2, 3, 4, 6, 30), "", "GameLoadingScene"},
           Case{"Catch01", challenge(3, 1, 3, 1, 20), "", "GameLoadingScene"},
           Case{"Catch02", challenge(3, 2, 5, 3, 20), "", "GameLoadingScene"},
           Case{"Catch03", challenge(3, 3, 2, 5, 20), "", "GameLoadingScene"},
           Case{"Breakout01", challenge(4, 1, 3, 2, 1), "", "GameLoadingScene"},
           Case{"Breakout02", challenge(4, 2, 6, 4, 1), "", "GameLoadingScene"},
           Case{"Breakout03", challenge(4, 3, 4, 5, 1), "", "GameLoadingScene"},
       }) {
    SCOPED_TRACE(c.button);
    // every level reachable, a duel waiting to be resumed, and a duel's choices left behind
    TestGame game({{"Targets", 4}, {"Catch", 4}, {"Breakout", 4}, {"Tournament", 4}, {"GameInProgress", 1},
                   {"GameInProgressScoreP1", 7}, {"GameInProgressSetP2", 1}, {"MaxSets", 5}, {"SelectedMap", 9},
                   {"P1Character", 9}});
    Enter(game, "ChallengesMenu");
    ASSERT_TRUE(Tap(game, std::string(c.button) + "ButtonBackground"));
    game.Run(1);
    EXPECT_TRUE(Reached(game, c.scene)) << game.Scene().ActiveSceneName();
    engine::SettingsStore& s = game.Store();
    // The store began with map 9, character 9 and five sets, none of which a case expects, so a
    // key the menu fails to write is caught.
    for (const auto& [key, value] : c.keys) EXPECT_EQ(s.GetInt(key, -99), value) << key;
    // The key was not seeded, so for a challenge the empty default also covers a key that was
    // never written.
    EXPECT_EQ(s.GetString("TournamentDifficulties", ""), c.difficulties);
    // The resume keys must be present and zero: the default of -1 makes a deleted key fail. They
    // were seeded with 1, 7 and 1.
    EXPECT_EQ(s.GetInt("GameInProgress", -1), 0);
    EXPECT_EQ(s.GetInt("GameInProgressScoreP1", -1), 0);
    EXPECT_EQ(s.GetInt("GameInProgressSetP2", -1), 0);
    if (c.difficulties.empty()) {
      EXPECT_FALSE(s.HasKey("NbOpponents"));
      EXPECT_EQ(s.GetInt("MaxSets", -1), 5) << "a challenge has no sets";
    }
  }
}

// With Targets at 2 its first level is cleared, its second open and its third locked. The unseeded
// Catch and Breakout rows open their first level, and no tournament is open.
TEST(ChallengesMenu, LockedLevelsAnswerNeitherFingersNorKeys) {
  TestGame game({{"Targets", 2}, {"GameInProgress", 1}});
  Enter(game, "ChallengesMenu");
  for (const char* locked : {"Tournament01ButtonBackground", "Targets03ButtonBackground", "Catch02ButtonBackground"}) {
    SCOPED_TRACE(locked);
    // The tap itself must succeed on a locked plate; the checks after it show that nothing came of
    // it.
    ASSERT_TRUE(Tap(game, locked));
    game.Run(2);
    EXPECT_EQ(game.Scene().ActiveSceneName(), "ChallengesMenu");
    // GameMode was not seeded, so its mere presence would show that a level had written its match.
    EXPECT_FALSE(game.Store().HasKey("GameMode"));
    EXPECT_EQ(game.Store().GetInt("GameInProgress", -1), 1);
  }
  // the keys visit the cleared and open levels only, row by row, and start on the first
  auto* focus = game.Get<game::MenuFocusBehavior>("$MenuFocus");
  ASSERT_NE(focus, nullptr);
  std::vector<std::string> visited;
  // Ids are turned into names in the order the focus holds them, so the comparison below checks
  // the order as well as the choice of buttons.
  for (engine::ObjectId id : focus->Items()) visited.push_back(game.Scene().Live(id)->Name());
  EXPECT_EQ(visited, (std::vector<std::string>{"Targets01ButtonBackground", "Targets02ButtonBackground",
                                               "Catch01ButtonBackground", "Breakout01ButtonBackground"}));
  menu_test::Key(game, "MenuDown");  // shows the frame
  ASSERT_TRUE(menu_test::FocusOn(game, "Targets02ButtonBackground", "MenuRight"));
  // Looks the focus up afresh on each call and gives an empty name when the focused object is not
  // live.
  auto focused = [&] {
    engine::SceneObject* o = game.Scene().Live(focus->Focused());
    return o ? o->Name() : "";
  };
  menu_test::Key(game, "MenuRight");  // the locked third level is passed over: round to the first
  EXPECT_EQ(focused(), "Targets01ButtonBackground");
  menu_test::Key(game, "MenuDown");
  EXPECT_EQ(focused(), "Catch01ButtonBackground");
}

TEST(ChallengesMenu, AClearedLevelKeepsItsTickWhenASecondFingerTakesThePressOver) {
  TestGame game({{"Targets", 2}});
  Enter(game, "ChallengesMenu");
  const std::string cleared = SpriteOf(game, "Targets01ButtonBackground");
  ASSERT_NE(cleared.find("Cleared"), std::string::npos);
  // No touch-up is queued, so finger 1 is still down when finger 2 lands on another open level.
  // Each press gets its own frame to keep them in order.
  for (const auto& [finger, name] : {std::pair{1, "Targets01ButtonBackground"}, std::pair{2, "Catch01ButtonBackground"}}) {
    const engine::Vec3 p = game.Find(name)->Position();
    // Touch events carry screen pixels, so the button's world position is converted first.
    const engine::Vec2 px = game.Pixel({p.x, p.y});
    game.input.queue.push_back(engine::InputEvent::TouchDown(finger, px.x, px.y));
    game.Run(1);
  }
  game.Run(10);
  // Compares the whole sprite name with the one read before the touches, so falling back to the
  // plain button picture would fail.
  EXPECT_EQ(SpriteOf(game, "Targets01ButtonBackground"), cleared);
}

TEST(ChallengesMenu, TheRowsComeInFromTheLeftOneAfterTheOther) {
  TestGame game;
  game.Load("ChallengesMenu");
  game.Run(3);
  // Read after three frames, while the rows are still sliding. A row rests at x = 0 and starts at
  // a negative x, so the larger value is the one further along.
  const float firstTitle = game.Find("Tournament")->LocalPosition().x;
  const float lastRow = game.Find("BreakoutButtons")->LocalPosition().x;
  EXPECT_GT(firstTitle, lastRow) << "the tournament's title leads the way";
  EXPECT_LT(lastRow, -4.0f) << "the last row still waits off the screen";
  game.Run(menu_test::kEntranceFrames);
  for (const char* row : {"Tournament", "TournamentButtons", "Targets", "TargetsButtons", "Catch", "CatchButtons",
                          "Breakout", "BreakoutButtons"})
    EXPECT_NEAR(game.Find(row)->LocalPosition().x, 0.0f, 1e-3) << row;
}

// A duel is waiting here. Its mode is 0, so the reads default to -1 to tell a kept value from a
// deleted key.
TEST(ChallengesMenu, LeavingByTheBackKeyStoresNothing) {
  TestGame game({{"GameMode", 0}, {"GameInProgress", 1}});
  Enter(game, "ChallengesMenu");
  menu_test::Back(game);
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  EXPECT_EQ(game.Store().GetInt("GameMode", -1), 0);
  EXPECT_EQ(game.Store().GetInt("GameInProgress", -1), 1);
}

}  // namespace
