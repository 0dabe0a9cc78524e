/*
 * Pins down the fixed tables of characters, maps and spoken lines, and the way rows and lines are
 * picked from them. Row 0 of the characters and maps is the random choice and also the answer for
 * a number outside the table. The line lists follow the character numbers, but intros have a list
 * for 0 and punchlines do not, so the two are indexed one apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/time/Random.h"
#include "game/state/CharactersData.h"
#include "game/state/MapsData.h"
#include "game/state/PunchlinesData.h"

namespace {

using game::CharactersData;
using game::MapsData;
using game::PunchlinesData;

TEST(CataloguesTest, CharacterRowsInOrderWithTheirLineBreaks) {
  const auto& rows = CharactersData::Characters();
  // A fatal check, because the rows below are indexed directly and a shorter table would be read
  // past its end.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].Name, "RANDOM");
  EXPECT_EQ(rows[0].Skill, "???");
  EXPECT_EQ(rows[1].Skill, "SCONES\nAND TEA");
  EXPECT_EQ(rows[3].Name, "HANS GRUBER");
  EXPECT_EQ(rows[3].Skill, "PANZER-\nSCHRECK");
  EXPECT_EQ(rows[5].Skill, "SNIPER\nRIFLE");
  // The long skills are broken by the label, not by the table.
  EXPECT_EQ(rows[2].Skill.find('\n'), std::string::npos);
  EXPECT_EQ(rows[4].Skill.find('\n'), std::string::npos);
  EXPECT_EQ(rows[6].Name, "DZAK ITSHAN");
  // 7 is the first number past the seven rows. Comparing addresses proves that the very row in the
  // table is returned, not a copy with the same text.
  EXPECT_EQ(rows[6].Skill, "OMAE WA MOU SHINDEIRU");
  // Numbers outside the table give the random row instead of reading past it.
  EXPECT_EQ(&CharactersData::Get(7), &rows[0]);
  EXPECT_EQ(&CharactersData::Get(-1), &rows[0]);
  EXPECT_EQ(&CharactersData::Get(4), &rows[4]);
}

TEST(CataloguesTest, MapRowsAndTheirEffectPositions) {
  const auto& rows = MapsData::Maps();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].Name, "RANDOM MAP");
  EXPECT_EQ(rows[2].Name, "X-WIND");
  EXPECT_EQ(rows[4].Country, "U.S.A");
  EXPECT_EQ(rows[6].City, "QUEBEC CITY");
  EXPECT_EQ(rows[6].Effect, "FROZEN GOALS");
  // Only the wind court draws its effects elsewhere.
  EXPECT_FLOAT_EQ(rows[2].WallCollisionX, 1.278f);
  EXPECT_FLOAT_EQ(rows[2].GoalCollisionY, 1.917f);
  // Row 2 is left out as the exception above and row 0 because it is no real court; its position
  // stays 0.
  for (int m : {1, 3, 4, 5, 6}) {
    EXPECT_FLOAT_EQ(rows[m].WallCollisionX, 1.472f) << m;
    EXPECT_FLOAT_EQ(rows[m].GoalCollisionY, 1.833f) << m;
  }
  EXPECT_EQ(rows[0].WallCollisionX, 0.0f);
  EXPECT_EQ(&MapsData::Get(-1), &rows[0]);
  EXPECT_EQ(&MapsData::Get(42), &rows[0]);
}

TEST(CataloguesTest, PunchlineAndIntroListSizes) {
  const auto& punchlines = PunchlinesData::Punchlines();
  const auto& intros = PunchlinesData::Intros();
  ASSERT_EQ(punchlines.size(), 6u);
  ASSERT_EQ(intros.size(), 7u);
  EXPECT_EQ(intros[0].size(), 4u);
  // The same character's lists are punchlines[k] and intros[k + 1]: character 3 has punchlines[2]
  // and intros[3].
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(punchlines[k].size(), 3u) << k;
    EXPECT_EQ(intros[k + 1].size(), 3u) << k + 1;
    for (const auto& line : intros[k + 1]) EXPECT_FALSE(line.empty());
  }
  // List k belongs to character k + 1: the first list is the British character's.
  EXPECT_EQ(punchlines[0].front(), "BYE DEAR");
  EXPECT_EQ(punchlines[5].back(), "RYU GA WAGA TEKI WO KURAU");
  EXPECT_EQ(intros[1].front(), "FOR THE QUEEN");
  EXPECT_EQ(intros[6].back(), "NARUHODO");
}

TEST(CataloguesTest, DrawnLinesComeFromTheRightList) {
  // A fixed seed keeps the draws the same on every run, so the hundred draws below cannot miss a
  // line by chance on one run only.
  engine::Random random(3);
  const auto& randomIntros = PunchlinesData::Intros()[0];
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) seen.insert(PunchlinesData::RandomIntro(0, random));
  // A player who confirmed the random character hears every one of the four lines.
  EXPECT_EQ(seen, std::set<std::string>(randomIntros.begin(), randomIntros.end()));

  const auto& german = PunchlinesData::Punchlines()[2];
  for (int i = 0; i < 20; ++i) {
    const std::string line = PunchlinesData::RandomPunchline(3, random);
    EXPECT_NE(std::find(german.begin(), german.end(), line), german.end()) << line;
  }
  // Character 0 has an intro list but no punchlines, and 7 is past the last character in both
  // tables. These give an empty line instead of reading outside the lists.
  EXPECT_EQ(PunchlinesData::RandomPunchline(0, random), "");
  EXPECT_EQ(PunchlinesData::RandomPunchline(7, random), "");
  EXPECT_EQ(PunchlinesData::RandomIntro(7, random), "");
}

}  // namespace
