/*
 * Filters a signal one sample at a time with a second-order recursive filter. SetCutoff works out
 * the coefficients and Process applies them to the last two inputs and outputs, so each signal
 * needs its own instance and its samples in order.
 */
#include "engine/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

BiquadFilter::BiquadFilter(Kind kind, double sampleRate) : kind_(kind), rate_(sampleRate) {}

void BiquadFilter::SetCutoff(double hz, double resonance) {
  // Keeps the cutoff below half the sample rate: at 44100 the ceiling is 19845 Hz.
  hz = std::clamp(hz, 10.0, rate_ * 0.45);
  const double q = std::clamp(resonance, 0.3, 12.0);
  const double w = 2.0 * std::numbers::pi * hz / rate_;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  // Every coefficient is divided by this here, which spares Process a division per sample.
  const double a0 = 1.0 + alpha;
  if (kind_ == Kind::LowPass) {
    b0_ = (1.0 - cosw) / 2.0 / a0;
    b1_ = (1.0 - cosw) / a0;
  } else {
    b0_ = (1.0 + cosw) / 2.0 / a0;
    b1_ = -(1.0 + cosw) / a0;
  }
  b2_ = b0_;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double BiquadFilter::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace engine
