#pragma once
#include <cstdint>

#include "engine/audio/SynthTypes.h"

namespace engine {

// One waveform generator. Square and saw are smoothed at their jumps so high
// notes do not alias into harsh whistles.
class Oscillator {
 public:
  Oscillator(Waveform wave, double duty, uint32_t seed, bool heldNoise);
  // Next sample in -1..1; `step` is the frequency divided by the sample rate.
  double Next(double step);

 private:
  double NextNoise();

  Waveform wave_;
  double duty_;
  uint32_t state_;
  bool heldNoise_;
  double phase_ = 0;
  double held_ = 0;
};

}  // namespace engine
