#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <numeric>

namespace app {

double RunStats::Mean(const std::vector<double>& v) {
  return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

double RunStats::P99(std::vector<double> v) {
  if (v.empty()) return 0.0;
  size_t k = static_cast<size_t>(static_cast<double>(v.size() - 1) * 0.99);
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

double RunStats::PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace app
