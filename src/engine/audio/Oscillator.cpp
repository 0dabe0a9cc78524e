#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Polynomial correction around a jump of the naive waveform at phase 0.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

Oscillator::Oscillator(Waveform wave, double duty, uint32_t seed, bool heldNoise)
    : wave_(wave), duty_(std::clamp(duty, 0.01, 0.99)), state_(seed ? seed : 1u), heldNoise_(heldNoise) {
  held_ = NextNoise();
}

double Oscillator::NextNoise() {
  // xorshift32: cheap, and the same seed always gives the same sound
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Oscillator::Next(double step) {
  step = std::clamp(step, 0.0, 0.5);
  const double p = phase_;
  double v = 0;
  switch (wave_) {
    case Waveform::Sine:
      v = std::sin(2.0 * std::numbers::pi * p);
      break;
    case Waveform::Triangle:
      v = 1.0 - 4.0 * std::abs(p - 0.5);
      break;
    case Waveform::Saw:
      v = 2.0 * p - 1.0 - Blep(p, step);
      break;
    case Waveform::Square: {
      v = p < duty_ ? 1.0 : -1.0;
      v += Blep(p, step);
      v -= Blep(std::fmod(p + 1.0 - duty_, 1.0), step);
      v -= 2.0 * duty_ - 1.0;  // a narrow pulse is lopsided: centring it keeps notes from thumping
      break;
    }
    case Waveform::Noise:
      v = heldNoise_ ? held_ : NextNoise();
      break;
  }
  phase_ += step;
  if (phase_ >= 1.0) {
    phase_ -= std::floor(phase_);
    if (wave_ == Waveform::Noise && heldNoise_) held_ = NextNoise();
  }
  return v;
}

}  // namespace engine
