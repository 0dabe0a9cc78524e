// The tournament ladder: the draw of a new ladder, the rows it shows, the wait before the
// duel and what it hands the loading screen, and stored ladders that cannot be played.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/tournament/TournamentMatchBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

using Ints = std::map<std::string, int>;
using Strings = std::map<std::string, std::string>;

// The extra settings are written over the base ones, so a test can replace them: {"Opponent", 0}
// turns the 1 into 0, while "GameMode" stays 1 unless it is named.
Ints Tournament(Ints extra) {
  Ints s = {{"GameMode", 1}, {"Opponent", 1}, {"CurrentChallengeDifficulty", 2}, {"Music", 0}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

// A 4-duel ladder for character 3, as a first visit would have drawn it.
const Strings kLadder = {{"TournamentOpponents", "4152"}, {"TournamentMaps", "3615"}, {"TournamentDifficulties", "0112"}};

// The constructor loads the scene and runs one frame, so a test that gets a Ladder finds the
// stored ladder already read, and drawn if need be. Tests that measure time have that one frame
// behind them. The seed is passed on to the game, so that different draws can be asked for.
struct Ladder {
  Ladder(Ints ints, Strings strings, uint64_t seed = 1) : game(Tournament(ints), strings, seed) {
    game.Load("TournamentMatch");
    game.Run(1);
  }
  std::string Str(const std::string& key) { return game.Store().GetString(key, "<none>"); }
  int Int(const std::string& key) { return game.Store().GetInt(key, -100); }
  // Row k is child k of the canvas, counted from 0, and belongs to duel k + 1. Without a canvas
  // the list is empty, so the size check in the test fails before a row is used.
  std::vector<engine::SceneObject*> Rows() {
    std::vector<engine::SceneObject*> rows;
    engine::SceneObject* canvas = game.Find("Canvas");
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i) rows.push_back(canvas->Child(i));
    return rows;
  }
  TestGame game;
};

std::string SpriteOf(engine::SceneObject* o) {
  auto* s = o ? o->Get<engine::SpriteRenderer>() : nullptr;
  return s ? s->Sprite.name : "<none>";
}

std::string Flag(char digit) { return std::string("Menus/Flag0") + digit; }

// n digits from 1 to 6, all different, none of them `not`.
void ExpectDistinctDigits(const std::string& s, size_t n, int skip) {
  // A failure here leaves the helper but not the test that called it. For opponents, skip is
  // player one: with 3, "4152" passes and "4132" fails. For courts it is 0, which rules out
  // nothing more, as 0 is already outside 1 to 6.
  ASSERT_EQ(s.size(), n) << s;
  std::set<char> seen;
  for (char c : s) {
    EXPECT_TRUE(c >= '1' && c <= '6') << s;
    EXPECT_NE(c - '0', skip) << s;
    EXPECT_TRUE(seen.insert(c).second) << s;
  }
}

// A "TournamentOpponent" of 0 marks the first visit, which makes the scene draw. The loops build 7
// × 3 = 21 ladders, and the seed p1 * 10 + n runs from 3 to 65 without repeating, so no two
// ladders share one.
TEST(TournamentLadder, AFirstVisitDrawsOpponentsAndCourtsForEveryCharacterAndLength) {
  std::set<char> everMet;
  for (int p1 = 0; p1 <= 6; ++p1)
    for (int n = 3; n <= 5; ++n) {
      SCOPED_TRACE("P1Character " + std::to_string(p1) + ", " + std::to_string(n) + " duels");
      Ladder l({{"P1Character", p1}, {"NbOpponents", n}, {"TournamentOpponent", 0}},
               {{"TournamentDifficulties", std::string(static_cast<size_t>(n), '1')},
                {"TournamentOpponents", "123456"}},  // a previous tournament's, overwritten
               static_cast<uint64_t>(p1 * 10 + n));
      // Character 0 means that none is chosen yet: the scene has to pick one from 1 to 6 and store
      // it. The opponents are then checked against the stored character and not against p1.
      const int chosen = l.Int("P1Character");
      if (p1 == 0) {
        EXPECT_GE(chosen, 1);
        EXPECT_LE(chosen, 6);
      } else {
        EXPECT_EQ(chosen, p1);
      }
      EXPECT_EQ(l.Int("TournamentOpponent"), 1);
      const std::string opponents = l.Str("TournamentOpponents");
      ExpectDistinctDigits(opponents, static_cast<size_t>(n), chosen);
      ExpectDistinctDigits(l.Str("TournamentMaps"), static_cast<size_t>(n), 0);
      auto* ladder = l.game.Get<game::TournamentMatchBehavior>("$TournamentManager");
      ASSERT_NE(ladder, nullptr);
      std::string drawn;
      for (int c : ladder->Opponents()) drawn += static_cast<char>('0' + c);
      // The digits are built back from the ladder in memory, so it and the stored string have to
      // agree on both characters and order.
      EXPECT_EQ(drawn, opponents);
      EXPECT_EQ(ladder->Maps().size(), static_cast<size_t>(n));
      everMet.insert(opponents.begin(), opponents.end());
      EXPECT_EQ(l.game.logLines, std::vector<std::string>{});
    }
  // One ladder has at most 5 of the 6 characters, so it takes all 21 together to show this.
  EXPECT_EQ(everMet.size(), 6u) << "every character turns up as an opponent somewhere";
}

TEST(TournamentLadder, RowsShowTheComingDuelAndGreyTheBeatenOnes) {
  const std::string opponents = kLadder.at("TournamentOpponents");
  for (int next = 1; next <= 4; ++next) {
    SCOPED_TRACE("duel " + std::to_string(next));
    Ladder l({{"P1Character", 3}, {"NbOpponents", 4}, {"TournamentOpponent", next}}, kLadder);
    EXPECT_EQ(l.Str("TournamentOpponents"), opponents) << "a later visit draws nothing";
    const std::vector<engine::SceneObject*> rows = l.Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("row " + std::to_string(k));
      engine::SceneObject* row = rows[static_cast<size_t>(k)];
      EXPECT_NEAR(row->Position().y, 4 * 0.3f - 0.5f * static_cast<float>(k), 1e-4);
      // Duels count from 1 and rows from 0. When next is 3, rows 0 and 1 are beaten and grey, row
      // 2 is the coming one with its first two children on, and row 3 is still white.
      const bool coming = k == next - 1;
      EXPECT_EQ(row->Child(0)->ActiveSelf(), coming);
      EXPECT_EQ(row->Child(1)->ActiveSelf(), coming);
      EXPECT_TRUE(row->Child(2)->ActiveSelf());
      EXPECT_EQ(SpriteOf(row->Child(2)), Flag(opponents[static_cast<size_t>(k)]));
      if (coming) {
        EXPECT_EQ(SpriteOf(row->Child(1)), Flag('3'));
      }
      const engine::Color tint = row->Child(2)->Get<engine::SpriteRenderer>()->Tint;
      const engine::Color expected = k < next - 1 ? engine::Color{0.6f, 0.6f, 0.6f, 1} : engine::Color{1, 1, 1, 1};
      EXPECT_EQ(tint, expected);
    }
    EXPECT_EQ(SpriteOf(l.game.Find("P1CharacterSprite")), "Portraits/Portrait03");
    EXPECT_EQ(SpriteOf(l.game.Find("P2CharacterSprite")),
              std::string("Portraits/Portrait0") + opponents[static_cast<size_t>(next - 1)]);
    l.game.RunSeconds(0.5);
    EXPECT_NEAR(l.game.Find("P1Character")->LocalPosition().x, 0, 1e-4) << "slid in";
    EXPECT_NEAR(l.game.Find("P2Character")->LocalPosition().x, 0, 1e-4) << "slid in";
    EXPECT_EQ(l.game.logLines, std::vector<std::string>{});
  }
}

TEST(TournamentLadder, AfterThreeSecondsTheComingDuelIsStoredAndLoads) {
  struct Case {
    Ints ints;
    Strings strings;
    int p2, map, difficulty;
  };
  // Duel n takes the n-th digit of each string: in the first case, duel 3 of "4152", "3615" and
  // "0112" gives opponent 5, court 1 and difficulty 1.
  for (const Case& c :
       {Case{{{"P1Character", 3}, {"NbOpponents", 4}, {"TournamentOpponent", 3}}, kLadder, 5, 1, 1},
        // level 1: the third duel is the first against a normal computer
        Case{{{"P1Character", 1}, {"NbOpponents", 3}, {"TournamentOpponent", 3}},
             {{"TournamentOpponents", "256"}, {"TournamentMaps", "413"}, {"TournamentDifficulties", "001"}},
             6, 3, 1},
        Case{{{"P1Character", 1}, {"NbOpponents", 3}, {"TournamentOpponent", 1}},
             {{"TournamentOpponents", "256"}, {"TournamentMaps", "413"}, {"TournamentDifficulties", "001"}},
             2, 4, 0}}) {
    SCOPED_TRACE("P2Character " + std::to_string(c.p2));
    Ints ints = c.ints;
    // These four settings start at values that no case expects, so one that is not handed on fails
    // the checks after the wait.
    ints["P2Character"] = 0;
    ints["SelectedMap"] = 0;
    ints["Difficulty"] = 2;
    ints["Opponent"] = 0;  // a duel of the ladder is always against the computer
    Ladder l(ints, c.strings);
    l.game.RunSeconds(2.8);
    EXPECT_EQ(l.game.Scene().ActiveSceneName(), "TournamentMatch");
    EXPECT_EQ(l.Int("P2Character"), 0) << "nothing is handed on before the wait is over";
    // The wait is 3 s: 2.8 s and the constructor's one frame are still short of it, and 0.3 s more
    // goes past it.
    l.game.RunSeconds(0.3);
    EXPECT_EQ(l.game.Scene().ActiveSceneName(), "GameLoadingScene");
    EXPECT_EQ(l.Int("P2Character"), c.p2);
    EXPECT_EQ(l.Int("SelectedMap"), c.map);
    EXPECT_EQ(l.Int("Difficulty"), c.difficulty);
    EXPECT_EQ(l.Int("Opponent"), 1);
    EXPECT_EQ(l.Int("TournamentOpponent"), c.ints.at("TournamentOpponent")) << "the match moves the ladder on";
    EXPECT_EQ(l.game.logLines, std::vector<std::string>{});
  }
}

TEST(TournamentLadder, TheBackKeyLeavesForTheChallengesWithoutADuel) {
  Ladder l({{"P1Character", 3}, {"NbOpponents", 4}, {"TournamentOpponent", 2}, {"P2Character", 0}}, kLadder);
  l.game.BackKey();
  // 3.5 s is longer than the wait before a duel, so a hand-over still pending after the back key
  // would show in the scene name or in "P2Character".
  l.game.RunSeconds(3.5);
  EXPECT_EQ(l.game.Scene().ActiveSceneName(), "ChallengesMenu");
  EXPECT_EQ(l.Int("P2Character"), 0);
}

// A bad ladder has two outcomes, and each logs one line. Opponents, courts, the place in the
// ladder and player one can be replaced, so a fault there leads to a new draw. The difficulties
// and the number of duels are given to the scene, as in the first visit above, so a fault there
// ends the tournament.
TEST(TournamentLadder, AStoredLadderThatDoesNotFitIsDrawnAnewOrEndsWithOneLine) {
  struct Case {
    const char* what;
    Ints ints;
    Strings strings;
    bool ends;  // false: drawn anew
  };
  auto with = [](Strings s, const std::string& key, const std::string& value) {
    s[key] = value;
    return s;
  };
  // This good start stands at duel 2, so a new draw shows as "TournamentOpponent" going back to 1,
  // and an ended tournament as 0.
  const Ints at2 = {{"P1Character", 3}, {"NbOpponents", 4}, {"TournamentOpponent", 2}};
  auto ints = [&](const std::string& key, int value) {
    Ints i = at2;
    i[key] = value;
    return i;
  };
  // In the last case six duels need six different opponents, but without player one just 5 of the
  // 6 characters are left. It gets six difficulties as well, so that the number of duels is the
  // one thing wrong.
  for (const Case& c : {
           Case{"opponents not digits", at2, with(kLadder, "TournamentOpponents", "9x"), false},
           Case{"opponents too short", at2, with(kLadder, "TournamentOpponents", "415"), false},
           Case{"opponents too long", at2, with(kLadder, "TournamentOpponents", "41526"), false},
           Case{"player one among the opponents", at2, with(kLadder, "TournamentOpponents", "4132"), false},
           Case{"an opponent twice", at2, with(kLadder, "TournamentOpponents", "4451"), false},
           Case{"character 0 as an opponent", at2, with(kLadder, "TournamentOpponents", "4102"), false},
           Case{"a court twice", at2, with(kLadder, "TournamentMaps", "3665"), false},
           Case{"court 7", at2, with(kLadder, "TournamentMaps", "3617"), false},
           Case{"beyond the last duel", ints("TournamentOpponent", 5), kLadder, false},
           Case{"before the first duel", ints("TournamentOpponent", -1), kLadder, false},
           Case{"player one not a character", ints("P1Character", 9), kLadder, false},
           Case{"player one unknown on a drawn ladder", ints("P1Character", 0), kLadder, false},
           Case{"a difficulty not 0 to 2", at2, with(kLadder, "TournamentDifficulties", "0132"), true},
           Case{"too few difficulties", at2, with(kLadder, "TournamentDifficulties", "011"), true},
           Case{"no difficulties", at2, with(kLadder, "TournamentDifficulties", ""), true},
           Case{"no duels", ints("NbOpponents", 0), kLadder, true},
           Case{"more duels than opponents", ints("NbOpponents", 6), with(kLadder, "TournamentDifficulties", "011222"),
                true},
       }) {
    SCOPED_TRACE(c.what);
    Ints i = c.ints;
    i["GameInProgress"] = 1;
    i["P2Character"] = 0;
    Ladder l(i, c.strings);
    l.game.Run(2);
    EXPECT_EQ(l.game.logLines.size(), 1u) << ::testing::PrintToString(l.game.logLines);
    if (c.ends) {
      EXPECT_EQ(l.game.Scene().ActiveSceneName(), "ChallengesMenu");
      EXPECT_EQ(l.Int("TournamentOpponent"), 0);
      EXPECT_EQ(l.Int("GameInProgress"), 0) << "nothing left to resume";
      EXPECT_EQ(l.Int("P2Character"), 0);
      continue;
    }
    // Player one is read back, because the cases with 9 and 0 must have had it replaced by a
    // character from 1 to 6.
    const int p1 = l.Int("P1Character");
    ASSERT_GE(p1, 1);
    ASSERT_LE(p1, 6);
    EXPECT_EQ(l.Int("TournamentOpponent"), 1);
    const int n = c.ints.at("NbOpponents");
    ExpectDistinctDigits(l.Str("TournamentOpponents"), static_cast<size_t>(n), p1);
    ExpectDistinctDigits(l.Str("TournamentMaps"), static_cast<size_t>(n), 0);
    l.game.RunSeconds(3);
    EXPECT_EQ(l.game.Scene().ActiveSceneName(), "GameLoadingScene");
    // The new ladder starts at duel 1, so the opponent handed on is its first digit: a '5' gives
    // 5.
    EXPECT_EQ(l.Int("P2Character"), l.Str("TournamentOpponents")[0] - '0');
  }
}

}  // namespace
