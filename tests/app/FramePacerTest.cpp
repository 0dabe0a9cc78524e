// Real time to game steps: the game keeps 60 steps a second whatever rate the display runs
// at, and a stall costs at most a few steps, not a burst of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/FramePacer.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxSteps = 4;

TEST(FramePacer, SixtyStepsASecondOnEveryDisplay) {
  struct Case {
    const char* name;
    double refreshHz;
    int fewest, most;  // steps run at one refresh
  };
  const Case cases[] = {
      {"a 60 Hz display runs one step a refresh", 60.0, 1, 1},
      {"a 120 Hz display shows each step twice", 120.0, 0, 1},
      {"a 144 Hz display", 144.0, 0, 1},
      {"a 50 Hz display now and then runs two", 50.0, 1, 2},
      {"a 30 Hz display runs two every time", 30.0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::FramePacer pacer(kStep, kMaxSteps);
    const int refreshes = static_cast<int>(c.refreshHz) * 10;
    int steps = 0, fewest = kMaxSteps, most = 0;
    for (int i = 0; i < refreshes; ++i) {
      const int n = pacer.Advance(1.0 / c.refreshHz);
      steps += n;
      fewest = std::min(fewest, n);
      most = std::max(most, n);
    }
    EXPECT_NEAR(steps, 600, 1);  // ten seconds
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
  }
}

TEST(FramePacer, AStallRunsAFewStepsAndLetsTheRestGo) {
  app::FramePacer pacer(kStep, kMaxSteps);
  EXPECT_EQ(pacer.Advance(0.5), kMaxSteps);  // half a second lost: 30 steps due
  EXPECT_EQ(pacer.Advance(kStep), 1);       // then the game goes on at its pace
  EXPECT_EQ(pacer.Advance(kStep * 0.5), 0);
  EXPECT_NEAR(pacer.UntilNextStep(), kStep * 0.5, 1e-9);
  EXPECT_EQ(pacer.Advance(-1.0), 0);  // a clock that went back gives nothing
  EXPECT_NEAR(pacer.UntilNextStep(), kStep * 0.5, 1e-9);
}

TEST(FramePacer, SleepingUntilTheNextStepGivesExactlyOne) {
  app::FramePacer pacer(kStep, kMaxSteps);
  EXPECT_EQ(pacer.Advance(0.004), 0);
  EXPECT_NEAR(pacer.UntilNextStep(), kStep - 0.004, 1e-9);
  EXPECT_EQ(pacer.Advance(pacer.UntilNextStep() + 0.0003), 1);  // woke a little late
  EXPECT_NEAR(pacer.UntilNextStep(), kStep - 0.0003, 1e-9);   // the next is due that much sooner
  pacer.Restart();
  EXPECT_NEAR(pacer.UntilNextStep(), kStep, 1e-9);
}

}  // namespace
