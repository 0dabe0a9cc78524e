// The run report's frame times: the mean and the worst are exact, the 99th percentile within
// its 2 % bin, and a run of any length keeps the same room.
#include <gtest/gtest.h>

#include "app/RunStats.h"

namespace {

TEST(FrameTimes, MeanAndNinetyNinthPercentileOfKnownRuns) {
  struct Case {
    const char* name;
    int fast, slow;  // frames of 1 ms and of 10 ms
    double mean, p99;
  };
  const Case cases[] = {
      {"all alike", 1000, 0, 1.0, 1.0},
      {"one slow frame in a thousand stays under the percentile", 999, 1, 1.009, 1.0},
      {"two in a hundred lift it", 98, 2, 1.18, 10.0},
      {"a single frame", 0, 1, 10.0, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::FrameTimes t;
    for (int i = 0; i < c.fast; ++i) t.Add(1.0);
    for (int i = 0; i < c.slow; ++i) t.Add(10.0);
    EXPECT_NEAR(t.Mean(), c.mean, 1e-9);
    EXPECT_NEAR(t.P99(), c.p99, c.p99 * 0.021);
  }
  EXPECT_EQ(app::FrameTimes{}.P99(), 0.0);
  EXPECT_EQ(app::FrameTimes{}.Mean(), 0.0);
}

TEST(FrameTimes, ExtremesLandInTheEndBins) {
  app::FrameTimes t;
  t.Add(0.0);
  t.Add(-1.0);  // a clock that went back must not index out of the bins
  for (int i = 0; i < 100; ++i) t.Add(1e9);
  EXPECT_EQ(t.Count(), 102u);
  EXPECT_GT(t.P99(), 1000.0);
  EXPECT_EQ(t.Max(), 1e9);
}

// Hitches are counted exactly, not read from a bin: a picture 25.1 ms after the one before
// shares its bin with one at 24.9 ms.
TEST(RunStats, IntervalsCountTheHitchesAPlayerSees) {
  app::RunStats s;
  for (double ms : {16.7, 24.9, 25.0, 25.1, 16.6, 108.0, 16.7}) s.AddInterval(ms);
  EXPECT_EQ(s.Intervals().Count(), 7u);
  EXPECT_EQ(s.Hitches(), 2u);
  EXPECT_EQ(s.Intervals().Max(), 108.0);
  EXPECT_NEAR(s.Intervals().Mean(), 233.0 / 7.0, 1e-9);
  EXPECT_EQ(s.Updates().Count(), 0u);  // intervals are kept apart from the frame's own times
}

}  // namespace
