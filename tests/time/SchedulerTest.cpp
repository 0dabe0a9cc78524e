/*
 * Checks when the scheduler runs timed calls and coroutine routines, and how random draws behave.
 * Each scheduler test owns a fresh Scheduler, moves it on in frame steps with RunFrames, and reads
 * the logs and counters that the scheduled lambdas fill by reference. Work carries an owner
 * number, by which it can be cancelled. The frame counts matter: a frame is 1/60 s, so 0.1 s falls
 * due on the sixth.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {
constexpr double kFrame = Clock::kFrameSeconds;

// A scale of 0 still calls Advance, but no game time passes in it.
void RunFrames(Scheduler& s, int n, double scale = 1.0) {
  for (int i = 0; i < n; ++i) s.Advance(kFrame * scale);
}
}  // namespace

TEST(Scheduler, RunsCallsInDueOrderThenSchedulingOrder) {
  Scheduler s;
  std::vector<std::string> log;
  s.Schedule(1, "late", 0.5, [&] { log.push_back("late"); });
  s.Schedule(1, "a", 0.1, [&] { log.push_back("a"); });
  s.Schedule(2, "b", 0.1, [&] { log.push_back("b"); });
  RunFrames(s, 5);
  EXPECT_TRUE(log.empty());  // 5 frames = 0.083 s
  RunFrames(s, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  RunFrames(s, 30);
  EXPECT_EQ(log.back(), "late");
}

TEST(Scheduler, WorkScheduledWhileRunningWaitsForTheNextFrame) {
  Scheduler s;
  int chained = 0;
  std::function<void()> again = [&] {
    ++chained;
    s.Schedule(1, "again", 0, again);
  };
  s.Schedule(1, "again", 0, again);
  RunFrames(s, 1);
  EXPECT_EQ(chained, 1);  // a zero-delay chain cannot spin inside one frame
  RunFrames(s, 3);
  EXPECT_EQ(chained, 4);
}

TEST(Scheduler, CancelByNameAndByOwner) {
  Scheduler s;
  std::vector<std::string> log;
  s.Schedule(1, "x", 0.1, [&] { log.push_back("1x"); });
  s.Schedule(1, "y", 0.1, [&] { log.push_back("1y"); });
  s.Schedule(2, "x", 0.1, [&] { log.push_back("2x"); });
  EXPECT_TRUE(s.IsScheduled(1, "x"));
  // Owner and name must both match: 1's y and 2's x stay, until CancelOwner takes the second.
  s.Cancel(1, "x");
  EXPECT_FALSE(s.IsScheduled(1, "x"));
  s.CancelOwner(2);
  RunFrames(s, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"1y"}));
}

TEST(Scheduler, TimeScaleZeroFreezesCallsAndRoutines) {
  Scheduler s;
  int calls = 0, steps = 0;
  s.Schedule(1, "c", 0.05, [&] { ++calls; });
  // The lambda has to be a named local: its captures live in the closure, not in the coroutine
  // frame, which is resumed long after this call.
  auto routine = [&]() -> Routine {
    for (;;) {
      ++steps;
      co_await Wait(0.05);
    }
  };
  s.StartRoutine(1, routine());
  EXPECT_EQ(steps, 1);  // runs to its first wait at once
  RunFrames(s, 100, 0.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(steps, 1);
  // Three frames make up the 0.05 s both wait for; the hundred frozen ones added nothing.
  RunFrames(s, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(steps, 2);
}

TEST(Scheduler, RoutineWaitsAndIsDestroyedWithItsOwner) {
  Scheduler s;
  std::vector<double> at;
  bool finished = false;
  struct Flag {
    bool* f;
    ~Flag() { *f = true; }
  };
  auto routine = [&]() -> Routine {
    Flag guard{&finished};
    // Six rounds would last 0.3 s, so the cancel at 0.15 s catches the routine in a wait, and only
    // its destruction can set the flag.
    for (int i = 0; i < 6; ++i) {
      at.push_back(s.Now());
      co_await Wait(0.05);
    }
  };
  s.StartRoutine(7, routine());
  RunFrames(s, 9);  // 0.15 s: steps at 0, 0.05, 0.1, 0.15
  EXPECT_EQ(at.size(), 4u);
  s.CancelOwner(7);
  RunFrames(s, 1);
  EXPECT_TRUE(finished);  // the frame (and its locals) went with the owner
  RunFrames(s, 60);
  EXPECT_EQ(at.size(), 4u);
}

// A fault inside a timed step (a scene that is missing, say) must reach whoever runs the
// frame, not end the program from inside the coroutine; the rest of the work goes on.
TEST(Scheduler, AFaultThrownInARoutineReachesTheCallerAndTheRestRunsOn) {
  Scheduler s;
  std::vector<std::string> log;
  auto faulty = [&]() -> Routine {
    log.push_back("before");
    co_await Wait(0.1);
    throw std::runtime_error("missing scene");
  };
  s.StartRoutine(1, faulty());
  s.Schedule(2, "later", 0.2, [&] { log.push_back("later"); });
  // The wait ends on the sixth frame and the throw leaves RunFrames there; ten more frames then
  // pass the twelfth, where 0.2 s falls due.
  EXPECT_THROW(RunFrames(s, 7), std::runtime_error);
  RunFrames(s, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "later"}));
  EXPECT_FALSE(s.IsScheduled(2, "later"));
}

TEST(Random, DrawConventions) {
  Random r(123);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(1, 7);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);  // the upper bound is excluded
    sawMin |= v == 1;
    sawMax |= v == 6;
    float f = r.Range(-0.1f, 0.1f);
    ASSERT_GE(f, -0.1f);
    ASSERT_LE(f, 0.1f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // An empty integer range gives its lower bound.
  EXPECT_EQ(r.Range(3, 3), 3);
  Random a(9), b(9);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
