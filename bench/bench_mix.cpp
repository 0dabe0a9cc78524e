// What the master stage costs the mixer's thread: a block of the game's size through the limiter,
// for a quiet mix that passes untouched and for a loud one held under the ceiling the whole time.
//   build-bench/bench/bench_mix

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/audio/MasterLimiter.h"
#include "engine/audio/Pcm.h"
#include "ThreadCpu.h"

namespace {

using bench_support::ThreadCpuSeconds;

constexpr int kBlock = 512;  // what the game's mixer asks for at a time
constexpr int kBlocks = 20000;

struct Cost {
  double meanUs = 0;
  double worstUs = 0;
};

// A second of stereo at `amplitude` of the mixed buffer: a chord with some noise, so the peaks move.
std::vector<int16_t> Mix(double amplitude) {
  std::vector<int16_t> out(2 * engine::kSynthRate);
  uint32_t noise = 12345;
  for (size_t f = 0; f < out.size() / 2; ++f) {
    const double t = static_cast<double>(f) / engine::kSynthRate;
    noise = noise * 1664525u + 1013904223u;
    const double n = static_cast<double>(noise >> 8) / (1 << 24) - 0.5;
    const double s = 0.45 * std::sin(2 * M_PI * 110 * t) + 0.3 * std::sin(2 * M_PI * 277 * t) + 0.25 * n;
    for (int c = 0; c < 2; ++c)
      out[2 * f + c] = static_cast<int16_t>(std::clamp(std::lround(amplitude * 32767 * s), -32768L, 32767L));
  }
  return out;
}

Cost Time(double amplitude) {
  const std::vector<int16_t> source = Mix(amplitude);
  std::vector<int16_t> block(2 * kBlock);
  engine::MasterLimiter limiter(engine::kSynthRate);
  const size_t frames = source.size() / 2;
  Cost cost;
  const double start = ThreadCpuSeconds();
  for (int b = 0; b < kBlocks; ++b) {
    const size_t at = (static_cast<size_t>(b) * kBlock) % (frames - kBlock);
    std::copy_n(source.begin() + static_cast<long>(2 * at), block.size(), block.begin());
    const double t0 = ThreadCpuSeconds();
    limiter.Process(block.data(), kBlock);
    cost.worstUs = std::max(cost.worstUs, (ThreadCpuSeconds() - t0) * 1e6);
  }
  cost.meanUs = (ThreadCpuSeconds() - start) * 1e6 / kBlocks;
  return cost;
}

}  // namespace

int main() {
  const double blockUs = 1e6 * kBlock / engine::kSynthRate;
  std::printf("%-34s %9s %9s %8s\n", "mix", "mean us", "worst us", "of block");
  double worstShare = 0;
  const struct {
    const char* name;
    double amplitude;
  } mixes[] = {{"quiet (passes untouched)", 0.3}, {"loud (held down all the time)", 1.6}, {"saturated", 8.0}};
  for (const auto& m : mixes) {
    const Cost c = Time(m.amplitude);
    worstShare = std::max(worstShare, c.meanUs / blockUs);
    std::printf("%-34s %9.2f %9.2f %7.2f%%\n", m.name, c.meanUs, c.worstUs, 100 * c.meanUs / blockUs);
  }
  std::printf("a block of %d frames lasts %.0f us; mean and worst CPU time of one block through the limiter\n",
              kBlock, blockUs);
  std::printf("%s a block costs under 1%% of the time it lasts (%.2f%%)\n", worstShare < 0.01 ? "PASS" : "FAIL",
              100 * worstShare);
  return worstShare < 0.01 ? 0 : 1;
}
