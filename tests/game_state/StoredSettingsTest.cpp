/*
 * Checks how stored settings are read back for a match: a usable value is returned as it is, an
 * unusable one is replaced by a default and reported in one log line, and an absent one takes the
 * default silently. Most cases put one integer into a fresh in-memory store and call one reader.
 * An unusable character has no fixed default but is drawn at random from 1 to 6, and the map falls
 * back to the court the caller names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"
#include "game_state/StateTestSupport.h"

namespace {

using state_test::Harness;

constexpr int kCourtMap = 3;  // the court the reader is asked about in these cases

// Every reader as one int, so that one table covers them all.
using Reader = std::function<int(const engine::Services&)>;
const Reader kGameMode = [](const engine::Services& s) { return static_cast<int>(game::ReadGameMode(s)); };
const Reader kOpponent = [](const engine::Services& s) { return static_cast<int>(game::ReadOpponent(s)); };
const Reader kDifficulty = [](const engine::Services& s) { return static_cast<int>(game::ReadDifficulty(s)); };
const Reader kBounce = [](const engine::Services& s) { return static_cast<int>(game::ReadBounce(s)); };
const Reader kMaxScore = [](const engine::Services& s) { return game::ReadMaxScore(s); };
const Reader kMaxSets = [](const engine::Services& s) { return game::ReadMaxSets(s); };
const Reader kP1Character = [](const engine::Services& s) { return game::ReadCharacter(s, 1); };
const Reader kP2Character = [](const engine::Services& s) { return game::ReadCharacter(s, 2); };
// This reader needs the current court as well, so the constant is bound here to give it the same
// shape as the others.
const Reader kSelectedMap = [](const engine::Services& s) { return game::ReadSelectedMap(s, kCourtMap); };

struct Case {
  const char* key;
  int stored;
  Reader read;
  int expected;  // kDrawn: any playable character
};
// Lies outside every result the tables expect, among which even -1 is a real map value, so it
// cannot be mistaken for one.
constexpr int kDrawn = -100;

TEST(StoredSettingsTest, UnusableValuesFallBackWithOneLogLine) {
  // The bad values sit at or beyond the edges: 0 and 100 for the score and sets, whose usable
  // range is 1 to 99, and 0 and 7 for characters, which run from 1 to 6. For the map, 0 is refused
  // although -1 is accepted in the next test.
  const Case cases[] = {
      {"GameMode", -1, kGameMode, 0},      {"GameMode", 5, kGameMode, 0},
      {"Opponent", 7, kOpponent, 0},       {"Opponent", -1, kOpponent, 0},
      {"Difficulty", 5, kDifficulty, 0},   {"Bounce", 2, kBounce, 0},
      {"MaxScore", -5, kMaxScore, 12},     {"MaxScore", 1000, kMaxScore, 12},
      {"MaxScore", 0, kMaxScore, 12},      {"MaxScore", 100, kMaxScore, 12},
      {"MaxSets", 0, kMaxSets, 2},         {"MaxSets", 100, kMaxSets, 2},
      {"P1Character", 0, kP1Character, kDrawn},
      {"P1Character", 9, kP1Character, kDrawn},
      {"P1Character", -3, kP1Character, kDrawn},
      {"P2Character", 7, kP2Character, kDrawn},
      {"SelectedMap", 42, kSelectedMap, kCourtMap},
      {"SelectedMap", 0, kSelectedMap, kCourtMap},
      {"SelectedMap", -2, kSelectedMap, kCourtMap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    // A new harness for each case starts the log empty, so the count of one line below belongs to
    // this value alone.
    Harness h;
    h.store->SetInt(c.key, c.stored);
    const int got = c.read(h.svc);
    if (c.expected == kDrawn) {
      EXPECT_GE(got, 1);
      EXPECT_LE(got, 6);
    } else {
      EXPECT_EQ(got, c.expected);
    }
    ASSERT_EQ(h.logLines.size(), 1u);
    EXPECT_NE(h.logLines[0].find(c.key), std::string::npos) << h.logLines[0];
    // The line must name the key and also show the refused value after an equals sign, as in " =
    // 42", so the bad setting can be found from the log.
    EXPECT_NE(h.logLines[0].find(" = " + std::to_string(c.stored)), std::string::npos) << h.logLines[0];
  }
}

TEST(StoredSettingsTest, UsableValuesAreKeptSilently) {
  // The counterpart of the table above, with the outermost values that are still accepted: 1 and
  // 99 for the score and sets, 1 and 6 for characters. The map also keeps -1, which is passed on
  // and not replaced by the court.
  const Case cases[] = {
      {"GameMode", 4, kGameMode, 4},          {"Opponent", 5, kOpponent, 5},
      {"Opponent", 0, kOpponent, 0},          {"Difficulty", 2, kDifficulty, 2},
      {"Bounce", 1, kBounce, 1},              {"MaxScore", 1, kMaxScore, 1},
      {"MaxScore", 99, kMaxScore, 99},        {"MaxSets", 1, kMaxSets, 1},
      {"MaxSets", 99, kMaxSets, 99},          {"P1Character", 1, kP1Character, 1},
      {"P2Character", 6, kP2Character, 6},    {"SelectedMap", -1, kSelectedMap, -1},
      {"SelectedMap", 1, kSelectedMap, 1},    {"SelectedMap", 6, kSelectedMap, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    Harness h;
    h.store->SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(h.svc), c.expected);
    EXPECT_TRUE(h.logLines.empty());
  }
}

// A first start has nothing stored: every reader takes its default without a word.
TEST(StoredSettingsTest, NeverStoredKeysTakeTheirDefaultsSilently) {
  Harness h;
  EXPECT_EQ(game::ReadGameMode(h.svc), game::GameMode::Duel);
  EXPECT_EQ(game::ReadOpponent(h.svc), game::Opponent::Player);
  EXPECT_EQ(game::ReadMaxScore(h.svc), 12);
  EXPECT_EQ(game::ReadMaxSets(h.svc), 2);
  const int drawn = game::ReadCharacter(h.svc, 1);
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 6);
  EXPECT_EQ(game::ReadSelectedMap(h.svc, 3), 3);
  EXPECT_TRUE(game::ReadSwitch(h.svc, game::keys::Ads));
  // The message is evaluated only when the check fails, that is when there is a first line to
  // show.
  EXPECT_TRUE(h.logLines.empty()) << h.logLines.front();
}

TEST(StoredSettingsTest, CharacterReadsItsOwnPlayersKey) {
  Harness h;
  h.store->SetInt(game::keys::P1Character, 4);
  h.store->SetInt(game::keys::P2Character, 2);
  // Two different stored numbers are needed here; with equal ones, reading the wrong player's key
  // would go unnoticed.
  EXPECT_EQ(game::ReadCharacter(h.svc, 1), 4);
  EXPECT_EQ(game::ReadCharacter(h.svc, 2), 2);
}

TEST(StoredSettingsTest, RandomCharacterDrawsEveryPlayableRow) {
  // A court started directly sees 0; the draw must reach all six characters and only them.
  Harness h;
  std::set<int> seen;
  // Nothing is stored, so each call has to draw again; a reader that kept its first draw would
  // leave one number in the set. The harness's fixed seed makes the 200 draws repeatable.
  for (int i = 0; i < 200; ++i) seen.insert(game::ReadCharacter(h.svc, 1));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(StoredSettingsTest, WithoutStoreOrRandomReadersStillAnswer) {
  engine::Services bare;  // no store, no random, no log
  EXPECT_EQ(game::ReadGameMode(bare), game::GameMode::Duel);
  EXPECT_EQ(game::ReadMaxScore(bare), 12);
  // With no random source there is nothing to draw from, so the first playable character is the
  // answer instead of a value from 1 to 6.
  EXPECT_EQ(game::ReadCharacter(bare, 1), 1);
  EXPECT_EQ(game::ReadSelectedMap(bare, 5), 5);
  EXPECT_TRUE(game::ReadSwitch(bare, game::keys::Music));
}

TEST(StoredSettingsTest, SwitchesDefaultOnAndOnlyZeroTurnsThemOff) {
  Harness h;
  // The store is shared by the four switches, and the empty log checked after the loop covers
  // absent, 0 and 1 for all of them.
  for (const char* key : {"Music", "Effects", "Vibrations", "Ads"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(game::ReadSwitch(h.svc, key));  // absent: on
    h.store->SetInt(key, 0);
    EXPECT_FALSE(game::ReadSwitch(h.svc, key));
    h.store->SetInt(key, 1);
    EXPECT_TRUE(game::ReadSwitch(h.svc, key));
  }
  EXPECT_TRUE(h.logLines.empty());

  // A value other than 0 and 1 still means on, but unlike those it is reported once.
  h.store->SetInt(game::keys::Music, 3);
  EXPECT_TRUE(game::ReadSwitch(h.svc, game::keys::Music));
  ASSERT_EQ(h.logLines.size(), 1u);
  EXPECT_NE(h.logLines[0].find("Music"), std::string::npos);
}

TEST(StoredSettingsTest, AStringWhereAnIntBelongsFallsBack) {
  // The store reports the kind mismatch and hands back 0, which the reader replaces.
  Harness h;
  // The 0 handed back is below the smallest usable number of sets, so the range check that
  // replaces a stored 0 gives 2 here too. The complaint about the kind is the store's own and so
  // lands in storeLog.
  h.store->SetString(game::keys::MaxSets, "two");
  EXPECT_EQ(game::ReadMaxSets(h.svc), 2);
  EXPECT_EQ(h.storeLog.size(), 1u);
}

}  // namespace
