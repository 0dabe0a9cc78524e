#pragma once
#include <array>
#include <cstdint>

namespace app {

// Frame times of a run, for --stats, in a fixed room however long the run: a running sum for
// the mean and a histogram of bins 2 % wide for the 99th percentile (read to within a bin).
class FrameTimes {
 public:
  void Add(double ms);
  uint64_t Count() const { return count_; }
  double Mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }
  double P99() const;

 private:
  static constexpr int kBins = 1100;  // 1 microsecond to well over a minute
  uint64_t count_ = 0;
  double sum_ = 0;
  std::array<uint32_t, kBins> bins_{};
};

class RunStats {
 public:
  void AddUpdate(double ms) { update_.Add(ms); }
  void AddDraw(double ms) { draw_.Add(ms); }
  const FrameTimes& Updates() const { return update_; }
  const FrameTimes& Draws() const { return draw_; }
  static double PeakRssMb();

 private:
  FrameTimes update_, draw_;
};

}  // namespace app
