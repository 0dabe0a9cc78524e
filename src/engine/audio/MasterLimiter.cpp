#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kReleaseSeconds = 0.08;  // time constant of the way back up
}  // namespace

MasterLimiter::MasterLimiter(int rate)
    : recover_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * std::max(rate, 1000))))) {
  need_.fill(1);
  held_.fill(1);
}

void MasterLimiter::Process(int16_t* samples, int frames) {
  for (int f = 0; f < frames; ++f) {
    int16_t* frame = samples + 2 * f;
    const float left = frame[0] * kMakeUp, right = frame[1] * kMakeUp;
    const float need = Need(std::max(std::abs(left), std::abs(right)));

    // the lowest gain any frame of the window needs; a new lowest is cheap, and the window is
    // only searched again when its lowest leaves
    const float leaving = need_[at_];
    need_[at_] = need;
    if (need <= lowest_) {
      lowest_ = need;
    } else if (leaving <= lowest_) {
      lowest_ = *std::min_element(need_.begin(), need_.end());
    }
    // kept as the distance under 1, which a float holds finely all the way back up
    dip_ = std::max(1.0f - lowest_, dip_ * recover_);
    if (dip_ < 1e-5f) dip_ = 0;
    const float released = 1.0f - dip_;

    // the mean of a window of them: the gain slides down over the look-ahead and is at or
    // under what a loud frame needs by the time it comes out
    heldSum_ += released - held_[at_];
    held_[at_] = released;
    const bool whole = released == 1 && lowest_ == 1 && heldSum_ > kLookahead - 1e-6;
    if (whole) heldSum_ = kLookahead;
    gain_ = whole ? 1.0f : static_cast<float>(heldSum_ / kLookahead);

    late_[2 * at_] = left;
    late_[2 * at_ + 1] = right;
    at_ = (at_ + 1) % kLookahead;
    for (int c = 0; c < 2; ++c) {
      const float out = std::clamp(late_[2 * at_ + c] * gain_, -kCeilingLevel, kCeilingLevel);
      frame[c] = static_cast<int16_t>(std::lround(out));
    }
  }
}

}  // namespace engine
