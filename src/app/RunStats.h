#pragma once
#include <string>
#include <vector>

namespace app {

// Frame timings of a run, for --stats.
class RunStats {
 public:
  void AddUpdate(double ms) { update_.push_back(ms); }
  void AddDraw(double ms) { draw_.push_back(ms); }
  static double Mean(const std::vector<double>& v);
  static double P99(std::vector<double> v);
  const std::vector<double>& Updates() const { return update_; }
  const std::vector<double>& Draws() const { return draw_; }
  static double PeakRssMb();

 private:
  std::vector<double> update_, draw_;
};

}  // namespace app
