/*
 * Turns float stereo mixes into 16-bit PCM and makes faster or slower copies of PCM.
 * NormaliseToPcm finds the loudest sample, gets one factor from PeakScale and puts each sample
 * through ScaledSample. ResamplePcm lets SDL do the rate conversion and returns the input
 * unchanged where SDL reports an error.
 */
#include "engine/audio/Pcm.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

int Pcm::Peak() const {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double PeakScale(float loudest, double peak) {
  // Written as a negation so that a NaN also counts as silence.
  if (!(loudest > 1e-6f)) return 0;
  return std::clamp(peak, 0.0, 0.95) * 32767.0 / loudest;
}

int16_t ScaledSample(float s, double scale) {
  const long v = std::lround(s * scale);
  return static_cast<int16_t>(std::clamp(v, -32767L, 32767L));
}

bool NormaliseToPcm(const std::vector<float>& stereo, int rate, double peak, Pcm& out) {
  float loudest = 0;
  for (float s : stereo) loudest = std::max(loudest, std::abs(s));
  out.rate = rate;
  out.samples.assign(stereo.size(), 0);
  if (!(loudest > 1e-6f)) return false;
  const double scale = PeakScale(loudest, peak);
  for (size_t i = 0; i < stereo.size(); ++i) out.samples[i] = ScaledSample(stereo[i], scale);
  return true;
}

Pcm ResamplePcm(const Pcm& in, double rate) {
  rate = std::clamp(rate, 0.5, 2.0);
  // At 44100 Hz and rate 2 the data is declared as 88200 Hz, so converting it to 44100 halves the
  // frames.
  const int sourceRate = static_cast<int>(std::lround(in.rate * rate));
  if (sourceRate == in.rate || in.samples.empty()) return in;
  // Playing faster is the same as claiming the data was recorded at a higher
  // rate and converting it back to ours. The converter keeps the exact length.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, sourceRate, AUDIO_S16SYS, 2, in.rate) < 0) return in;
  const size_t bytes = in.samples.size() * sizeof(int16_t);
  // SDL converts in place, and the data may grow to len * len_mult bytes on the way.
  std::vector<Uint8> buffer(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)) + 64);
  std::memcpy(buffer.data(), in.samples.data(), bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return in;
  Pcm out;
  out.rate = in.rate;
  out.samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t) / 2 * 2);
  std::memcpy(out.samples.data(), buffer.data(), out.samples.size() * sizeof(int16_t));
  return out;
}

}  // namespace engine
