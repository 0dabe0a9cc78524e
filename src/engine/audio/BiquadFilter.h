#pragma once

namespace engine {

// Two-pole low-pass or high-pass filter whose cutoff may change while it runs.
class BiquadFilter {
 public:
  enum class Kind { LowPass, HighPass };
  BiquadFilter(Kind kind, double sampleRate);
  void SetCutoff(double hz, double resonance);
  double Process(double x);

 private:
  Kind kind_;
  double rate_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
