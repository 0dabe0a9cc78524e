// The master stage: the mix comes back up from its headroom untouched while it is quiet, a loud
// moment is held under the ceiling whatever its shape, and the level comes back after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/MasterLimiter.h"

using namespace engine;

namespace {
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr int kLate = MasterLimiter::kLookahead - 1;  // frames between going in and coming out

// Stereo frames from one function of the frame per channel, as the mixed 16-bit buffer holds them.
std::vector<int16_t> Frames(int count, const std::function<double(int, int)>& sample) {
  std::vector<int16_t> out(2 * static_cast<size_t>(count));
  for (int f = 0; f < count; ++f)
    for (int c = 0; c < 2; ++c)
      out[2 * f + c] = static_cast<int16_t>(std::clamp(std::lround(sample(f, c)), -32768L, 32767L));
  return out;
}

// Through the limiter in blocks of `block` frames, as the mixer would hand them over.
std::vector<int16_t> Limited(std::vector<int16_t> samples, int block = 512) {
  MasterLimiter limiter(kRate);
  const int frames = static_cast<int>(samples.size() / 2);
  for (int f = 0; f < frames; f += block) limiter.Process(samples.data() + 2 * f, std::min(block, frames - f));
  return samples;
}

int Loudest(const std::vector<int16_t>& samples, size_t from = 0) {
  int peak = 0;
  for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  return peak;
}

double Sine(int f, double hz, double amplitude) { return amplitude * std::sin(2 * kPi * hz * f / kRate); }
}  // namespace

TEST(MasterLimiterTest, AQuietMixComesBackUpUnchangedWhateverTheBlocks) {
  // at the headroom, a tune peaking just under the ceiling once brought back up
  const std::vector<int16_t> in = Frames(kRate / 2, [](int f, int c) { return Sine(f, c ? 330 : 220, 14500); });
  for (int block : {1, 7, 512, 4096}) {
    const std::vector<int16_t> out = Limited(in, block);
    int worst = 0;
    for (size_t i = 0; i + 2 * kLate < in.size(); ++i)
      worst = std::max(worst, std::abs(out[i + 2 * kLate] - 2 * in[i]));
    EXPECT_EQ(worst, 0) << "blocks of " << block;
  }
}

TEST(MasterLimiterTest, ALoudMomentStaysUnderTheCeilingAndStaysLoud) {
  struct Case {
    const char* what;
    std::function<double(int, int)> sample;
  };
  const Case cases[] = {
      {"a tone at the top of the mixed buffer", [](int f, int) { return Sine(f, 440, 32767); }},
      {"a deep boom, slow enough for the gain to follow it", [](int f, int) { return Sine(f, 35, 30000); }},
      {"one frame at full scale in silence", [](int f, int) { return f == 9000 ? -32768.0 : 0.0; }},
      {"a step on one side only", [](int f, int c) { return c == 1 && f > 5000 ? 25000.0 : 0.0; }},
      {"a burst over a tune that passes untouched alone",
       [](int f, int c) { return Sine(f, 196, 12000) + (f > 8000 && f < 30000 ? Sine(f, c ? 1318 : 988, 16000) : 0); }},
      {"saturated square waves", [](int f, int) { return (f / 50) % 2 ? 32767.0 : -32768.0; }},
  };
  const int ceiling = static_cast<int>(MasterLimiter::kCeiling * 32767);
  for (const Case& c : cases) {
    const std::vector<int16_t> out = Limited(Frames(kRate, c.sample));
    const int peak = Loudest(out);
    EXPECT_LE(peak, ceiling) << c.what;
    EXPECT_GE(peak, ceiling * 9 / 10) << c.what << ": held down, not silenced";
  }
}

TEST(MasterLimiterTest, TheGainEasesDownAheadOfAPeakAndComesBackAfterIt) {
  MasterLimiter limiter(kRate);
  const int burst = kRate / 4;
  std::vector<int16_t> samples =
      Frames(2 * kRate, [&](int f, int) { return f < burst ? Sine(f, 440, 30000) : Sine(f, 440, 8000); });
  // no step: from one frame to the next the sound moves no more than the tone itself does
  const int steepest = static_cast<int>(2 * 30000 * 2 * kPi * 440 / kRate) + 1;
  limiter.Process(samples.data(), burst);
  EXPECT_LT(limiter.Gain(), 0.5f);
  int step = 0;
  for (int f = 1; f < burst; ++f) step = std::max(step, std::abs(samples[2 * f] - samples[2 * (f - 1)]));
  EXPECT_LE(step, steepest);
  limiter.Process(samples.data() + 2 * burst, kRate / 10);
  EXPECT_GT(limiter.Gain(), 0.5f);  // a tenth of a second on, most of the way back
  limiter.Process(samples.data() + 2 * (burst + kRate / 10), 2 * kRate - burst - kRate / 10);
  EXPECT_EQ(limiter.Gain(), 1.0f);
  EXPECT_EQ(samples.back(), 2 * static_cast<int16_t>(std::lround(Sine(2 * kRate - 1 - kLate, 440, 8000))));
}
