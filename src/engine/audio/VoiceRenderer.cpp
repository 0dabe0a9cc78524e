#include "engine/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/BiquadFilter.h"
#include "engine/audio/Oscillator.h"

namespace engine {

namespace {

constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweep

double PitchAt(const VoiceDef& v, double t, double duration) {
  double f = v.pitch;
  if (v.slide.enabled) {
    const double time = v.slide.time > 0 ? v.slide.time : duration;
    const double x = std::clamp(t / time, 0.0, 1.0);
    f = v.slide.exponential ? v.pitch * std::pow(v.slide.to / v.pitch, x)
                            : v.pitch + (v.slide.to - v.pitch) * x;
  }
  if (!v.steps.semitones.empty() && v.steps.every > 0) {
    const size_t n = v.steps.semitones.size();
    size_t k = static_cast<size_t>(t / v.steps.every);
    k = v.steps.repeat ? k % n : std::min(k, n - 1);
    f *= std::exp2(v.steps.semitones[k] / 12.0);
  }
  if (v.vibrato.depth != 0 && t > v.vibrato.delay) {
    const double s = std::sin(2.0 * std::numbers::pi * v.vibrato.rate * (t - v.vibrato.delay));
    f *= std::exp2(v.vibrato.depth * s / 12.0);
  }
  return f;
}

double Sweep(const FilterDef& f, double x) {
  return f.from * std::pow(f.to / f.from, std::clamp(x, 0.0, 1.0));
}

}  // namespace

long VoiceFrames(const VoiceDef& voice, double gate, int sampleRate) {
  return std::lround((gate + voice.envelope.release) * sampleRate);
}

void RenderVoice(const VoiceDef& v, const VoicePlacement& place, int sampleRate,
                 std::vector<float>& stereo) {
  const long total = static_cast<long>(stereo.size() / 2);
  if (total == 0) return;
  const long frames = VoiceFrames(v, place.gate, sampleRate);
  const long first = place.startFrame + std::lround(v.start * sampleRate);
  const double duration = static_cast<double>(frames) / sampleRate;
  const double pan = std::clamp(v.pan + place.pan, -1.0, 1.0);
  const double gainL = place.gain * v.gain * std::min(1.0, 1.0 - pan);
  const double gainR = place.gain * v.gain * std::min(1.0, 1.0 + pan);

  Oscillator osc(v.wave, v.duty, v.seed, v.hasPitch);
  std::optional<BiquadFilter> low, high;
  if (v.lowpass.enabled) low.emplace(BiquadFilter::Kind::LowPass, sampleRate);
  if (v.highpass.enabled) high.emplace(BiquadFilter::Kind::HighPass, sampleRate);

  for (long i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    if (i % kFilterUpdate == 0) {
      const double x = t / std::max(duration, 1e-6);
      if (low) low->SetCutoff(Sweep(v.lowpass, x) * place.pitchScale, v.lowpass.resonance);
      if (high) high->SetCutoff(Sweep(v.highpass, x) * place.pitchScale, v.highpass.resonance);
    }
    const double hz = PitchAt(v, t, duration) * place.pitchScale;
    double s = osc.Next(hz / sampleRate);
    if (low) s = low->Process(s);
    if (high) s = high->Process(s);
    s *= v.envelope.Level(t, place.gate);

    long at = first + i;
    if (place.wrap) {
      at %= total;
      if (at < 0) at += total;
    } else if (at < 0 || at >= total) {
      continue;
    }
    stereo[2 * at] += static_cast<float>(s * gainL);
    stereo[2 * at + 1] += static_cast<float>(s * gainR);
  }
}

}  // namespace engine
