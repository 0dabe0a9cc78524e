// A short soak: whole matches between two computer players over random courts, characters,
// difficulties and match lengths. Each must end on its own within its frame bound, with the
// winner holding the sets asked for, no count out of range, no disc left after the end and
// nothing logged. The long run is the match bench's --soak.
#include <gtest/gtest.h>

#include <string>

#include "support/ComputerMatch.h"

namespace {

using testing_support::ComputerMatchResult;
using testing_support::ComputerMatchSetup;

// One random match a seed, each its own test so that they run side by side.
class ComputerSoak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(ComputerSoak, RandomMatchesEndCleanly) {
  const uint64_t seed = GetParam();
  engine::Random r(seed);
  const ComputerMatchSetup s = testing_support::RandomSetup(seed, r);
  SCOPED_TRACE(testing_support::Describe(s));
  const ComputerMatchResult m =
      testing_support::PlayComputerMatch(s, DD_CONTENT_DIR_TEST);
  for (const std::string& f : m.faults) ADD_FAILURE() << f;
  ASSERT_TRUE(m.ended);
  if (m.winner == "p1") {
    EXPECT_EQ(m.setsP1, s.maxSets);
    EXPECT_LT(m.setsP2, s.maxSets);
  } else if (m.winner == "p2") {
    EXPECT_EQ(m.setsP2, s.maxSets);
    EXPECT_LT(m.setsP1, s.maxSets);
  } else {
    EXPECT_EQ(m.winner, "draw");
    EXPECT_EQ(m.setsP1, m.setsP2);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComputerSoak, ::testing::Range<uint64_t>(1, 9));

// A computer match plays the same twice from the same seed: the soak's failures can be replayed.
TEST(ComputerSoakReplay, SameSeedSameMatch) {
  ComputerMatchSetup s;
  s.seed = 11;
  s.map = 5;
  s.maxScore = 3;
  s.maxSets = 1;
  const ComputerMatchResult a = testing_support::PlayComputerMatch(s, DD_CONTENT_DIR_TEST);
  const ComputerMatchResult b = testing_support::PlayComputerMatch(s, DD_CONTENT_DIR_TEST);
  ASSERT_TRUE(a.ended);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.winner, b.winner);
  EXPECT_EQ(a.scoreP1, b.scoreP1);
  EXPECT_EQ(a.scoreP2, b.scoreP2);
}

}  // namespace
