#include "app/FramePacer.h"

#include <algorithm>

namespace app {

namespace {
// A display's refresh, measured by the clock, comes a hair early or late; without this slack
// two 120 Hz refreshes could fall just short of a step and the step would slip a refresh.
constexpr double kSlack = 1e-4;  // of a step
}  // namespace

int FramePacer::Advance(double seconds) {
  banked_ += std::max(0.0, seconds);  // a clock that went back adds nothing
  int steps = static_cast<int>(banked_ / step_ + kSlack);
  if (steps > maxSteps_) {
    steps = maxSteps_;
    banked_ = 0;
  } else {
    banked_ = std::max(0.0, banked_ - steps * step_);
  }
  return steps;
}

}  // namespace app
