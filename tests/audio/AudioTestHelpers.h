#pragma once
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Pcm.h"

namespace audio_test {

inline std::string ContentDir() { return DD_CONTENT_DIR_TEST; }
inline std::string FixtureDir() { return std::string(DD_TEST_FIXTURES) + "/audio"; }

// Sign changes of one channel between two frames; two per period of a tone.
inline int ZeroCrossings(const engine::Pcm& pcm, size_t from, size_t to, int channel = 0) {
  int crossings = 0;
  int last = 0;
  for (size_t f = from; f < to && f < pcm.Frames(); ++f) {
    const int s = pcm.samples[2 * f + channel];
    if (s == 0) continue;
    const int sign = s > 0 ? 1 : -1;
    if (last != 0 && sign != last) ++crossings;
    last = sign;
  }
  return crossings;
}

// Largest jump between neighbouring frames of one channel.
inline int LargestStep(const engine::Pcm& pcm, int channel = 0) {
  int step = 0;
  for (size_t f = 1; f < pcm.Frames(); ++f)
    step = std::max(step, std::abs(pcm.samples[2 * f + channel] - pcm.samples[2 * (f - 1) + channel]));
  return step;
}

inline double Rms(const engine::Pcm& pcm, size_t from, size_t to, int channel = 0) {
  double sum = 0;
  size_t n = 0;
  for (size_t f = from; f < to && f < pcm.Frames(); ++f, ++n) sum += std::pow(pcm.samples[2 * f + channel], 2);
  return n ? std::sqrt(sum / n) : 0;
}

}  // namespace audio_test
