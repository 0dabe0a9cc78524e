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
  double Max() const { return max_; }

 private:
  static constexpr int kBins = 1100;  // 1 microsecond to well over a minute
  uint64_t count_ = 0;
  double sum_ = 0;
  double max_ = 0;
  std::array<uint32_t, kBins> bins_{};
};

class RunStats {
 public:
  // A picture that follows the one before by more than this is a hitch a player sees: one
  // and a half frames of a 60 Hz display.
  static constexpr double kHitchMs = 25.0;

  void AddUpdate(double ms) { update_.Add(ms); }
  void AddDraw(double ms) { draw_.Add(ms); }
  // The time from one new picture on the screen to the next.
  void AddInterval(double ms);
  const FrameTimes& Updates() const { return update_; }
  const FrameTimes& Draws() const { return draw_; }
  const FrameTimes& Intervals() const { return interval_; }
  uint64_t Hitches() const { return hitches_; }  // intervals over kHitchMs, counted exactly
  static double PeakRssMb();

 private:
  FrameTimes update_, draw_, interval_;
  uint64_t hitches_ = 0;
};

}  // namespace app
