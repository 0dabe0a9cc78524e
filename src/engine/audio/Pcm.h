#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

constexpr int kSynthRate = 44100;

// 16-bit stereo PCM, interleaved left/right.
struct Pcm {
  int rate = kSynthRate;
  std::vector<int16_t> samples;

  size_t Frames() const { return samples.size() / 2; }
  int Peak() const;  // largest absolute sample
};

// Scales a float stereo mix so its loudest sample sits at `peak` (0..1 of full
// scale) and quantises it. False when the mix is silent.
bool NormaliseToPcm(const std::vector<float>& stereo, int rate, double peak, Pcm& out);
// The two halves of it, for a mix that is made a block at a time: the factor that takes the
// loudest sample to `peak` (0 when the mix is silent), then one sample scaled and quantised.
double PeakScale(float loudest, double peak);
int16_t ScaledSample(float s, double scale);

// A copy that plays `rate` times faster (0.5..2, clamped): its length is
// Frames() / rate.
Pcm ResamplePcm(const Pcm& in, double rate);

}  // namespace engine
