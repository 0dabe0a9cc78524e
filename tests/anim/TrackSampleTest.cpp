/*
 * Samples hand-built tracks at chosen times, comparing the result with known numbers for linear
 * and stepped playback. One table covers times between keys, on keys, at the jump and outside the
 * track; a second test uses a lone key.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTrack.h"

using namespace engine;

namespace {

AnimTrack Track(bool step) {
  AnimTrack t;
  t.step = step;
  // a jump at 0.5 (two keys at the same time) and a flat end
  for (auto [time, v] : {std::pair{0.0f, 0.0f}, {0.5f, 10.0f}, {0.5f, 20.0f}, {1.0f, 40.0f}}) {
    AnimKey k;
    k.time = time;
    // Different sign, scale and a constant last component expose mixed-up components.
    k.value.v = {v, -v, 2 * v, 1};
    t.keys.push_back(k);
  }
  return t;
}

TEST(TrackSample, LinearAndStepAtGivenTimes) {
  struct Case {
    bool step;
    float t;
    float expected;
  };
  // Time 0.4999 is 0.9998 of the way from 0 to 10, hence 9.998; at 0.5 the later key wins, giving
  // 20.
  const Case cases[] = {
      {false, -1.0f, 0},   {false, 0.0f, 0},   {false, 0.25f, 5},  {false, 0.4999f, 9.998f},
      {false, 0.5f, 20},   {false, 0.75f, 30}, {false, 1.0f, 40},  {false, 3.0f, 40},
      {true, -1.0f, 0},    {true, 0.0f, 0},    {true, 0.25f, 0},   {true, 0.4999f, 0},
      {true, 0.5f, 20},    {true, 0.99f, 20},  {true, 1.0f, 40},   {true, 3.0f, 40},
  };
  for (const Case& c : cases) {
    const AnimValue v = Track(c.step).Sample(c.t);
    SCOPED_TRACE(std::string(c.step ? "step" : "linear") + " t=" + std::to_string(c.t));
    EXPECT_NEAR(v.v[0], c.expected, 1e-3);
    EXPECT_NEAR(v.v[1], -c.expected, 1e-3);  // every component blends, not only the first
    EXPECT_NEAR(v.v[2], 2 * c.expected, 1e-3);
    EXPECT_FLOAT_EQ(v.v[3], 1);
  }
}

TEST(TrackSample, SingleKeyHoldsEverywhere) {
  AnimTrack t;
  AnimKey k;
  k.time = 0.3f;
  k.value.v = {7, 0, 0, 0};
  t.keys.push_back(k);
  for (float time : {0.0f, 0.3f, 9.0f}) EXPECT_FLOAT_EQ(t.Sample(time).v[0], 7);
}

}  // namespace
