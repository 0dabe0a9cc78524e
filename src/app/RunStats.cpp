#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kLowest = 0.001;  // ms: the first bin holds everything below
constexpr double kStep = 1.02;     // each bin 2 % wider than the one before
}  // namespace

void FrameTimes::Add(double ms) {
  ++count_;
  sum_ += ms;
  max_ = std::max(max_, ms);
  int bin = 0;
  if (ms > kLowest) bin = static_cast<int>(std::log(ms / kLowest) / std::log(kStep));
  ++bins_[static_cast<size_t>(std::clamp(bin, 0, kBins - 1))];
}

double FrameTimes::P99() const {
  if (count_ == 0) return 0.0;
  // the frame that a sorted list would hold at 99 % of its length, as the middle of its bin
  const uint64_t k = static_cast<uint64_t>(static_cast<double>(count_ - 1) * 0.99);
  uint64_t seen = 0;
  for (int i = 0; i < kBins; ++i) {
    seen += bins_[static_cast<size_t>(i)];
    if (seen > k) return kLowest * std::pow(kStep, i + 0.5);
  }
  return kLowest * std::pow(kStep, kBins);
}

void RunStats::AddInterval(double ms) {
  interval_.Add(ms);
  if (ms > kHitchMs) ++hitches_;
}

double RunStats::PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace app
