/*
 * Synthesises one voice a sample at a time: pitch, then oscillator, low-pass, high-pass and
 * envelope. The constructor settles length, position and gains; each Next() moves the sample
 * count, oscillator and filters on by one step, so samples come strictly in order. Next() does not
 * test for the end, so callers keep to Frames().
 */
#include "engine/audio/VoiceStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweep

double PitchAt(const VoiceDef& v, double t, double duration) {
  double f = v.pitch;
  if (v.slide.enabled) {
    const double time = v.slide.time > 0 ? v.slide.time : duration;
    const double x = std::clamp(t / time, 0.0, 1.0);
    // From 200 to 800 at x = 0.5, the exponential slide gives 400 and the straight one 500.
    f = v.slide.exponential ? v.pitch * std::pow(v.slide.to / v.pitch, x)
                            : v.pitch + (v.slide.to - v.pitch) * x;
  }
  if (!v.steps.semitones.empty() && v.steps.every > 0) {
    const size_t n = v.steps.semitones.size();
    size_t k = static_cast<size_t>(t / v.steps.every);
    // With three steps of 0.1 s, t = 0.45 gives k = 4: repeating plays step 1, otherwise the last
    // step, 2, is held.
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

// duration_ is computed from frames_, so frames_ must stay declared before it.
VoiceStream::VoiceStream(const VoiceDef& v, const VoicePlacement& place, int sampleRate)
    : voice_(&v),
      pitchScale_(place.pitchScale),
      gate_(place.gate),
      rate_(sampleRate),
      frames_(VoiceFrames(v, place.gate, sampleRate)),
      first_(place.startFrame + std::lround(v.start * sampleRate)),
      duration_(static_cast<double>(frames_) / sampleRate),
      osc_(v.wave, v.duty, v.seed, v.hasPitch) {
  const double pan = std::clamp(v.pan + place.pan, -1.0, 1.0);
  // A centred voice has full gain on both sides; pan 0.5 leaves the right at 1 and halves the
  // left.
  gainL_ = place.gain * v.gain * std::min(1.0, 1.0 - pan);
  gainR_ = place.gain * v.gain * std::min(1.0, 1.0 + pan);
  if (v.lowpass.enabled) low_.emplace(BiquadFilter::Kind::LowPass, sampleRate);
  if (v.highpass.enabled) high_.emplace(BiquadFilter::Kind::HighPass, sampleRate);
}

double VoiceStream::Next() {
  const VoiceDef& v = *voice_;
  const long i = made_++;
  const double t = static_cast<double>(i) / rate_;
  // Sample 0 lands here, so the filters have a cutoff before they process anything.
  if (i % kFilterUpdate == 0) {
    const double x = t / std::max(duration_, 1e-6);
    if (low_) low_->SetCutoff(Sweep(v.lowpass, x) * pitchScale_, v.lowpass.resonance);
    if (high_) high_->SetCutoff(Sweep(v.highpass, x) * pitchScale_, v.highpass.resonance);
  }
  const double hz = PitchAt(v, t, duration_) * pitchScale_;
  double s = osc_.Next(hz / rate_);
  if (low_) s = low_->Process(s);
  if (high_) s = high_->Process(s);
  return s * v.envelope.Level(t, gate_);
}

void VoiceStream::AddTo(float* stereo, long count) {
  for (long k = 0; k < count; ++k) {
    const double s = Next();
    stereo[2 * k] += static_cast<float>(s * gainL_);
    stereo[2 * k + 1] += static_cast<float>(s * gainR_);
  }
}

void VoiceStream::Skip(long count) {
  // Samples are made and dropped, because the oscillator and filters must pass through them for
  // the next one to be right.
  for (long k = 0; k < count; ++k) Next();
}

}  // namespace engine
