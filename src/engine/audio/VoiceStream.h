#pragma once
#include <optional>

#include "engine/audio/BiquadFilter.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SynthTypes.h"
#include "engine/audio/VoiceRenderer.h"

namespace engine {

// One placed voice made a sample at a time, so a player can take just the stretch it needs
// and leave the rest for later. The whole-buffer renderer runs the same steps, which is why
// both give the same samples.
class VoiceStream {
 public:
  // `voice` must outlive the stream.
  VoiceStream(const VoiceDef& voice, const VoicePlacement& place, int sampleRate);

  long First() const { return first_; }    // frame of its first sample, start offsets included
  long Frames() const { return frames_; }  // how many samples it makes
  long Made() const { return made_; }      // how many it has made so far
  double GainLeft() const { return gainL_; }
  double GainRight() const { return gainR_; }

  // The next sample before panning and gain.
  double Next();
  // Adds the next `count` samples, panned, into interleaved stereo floats.
  void AddTo(float* stereo, long count);
  void Skip(long count);

 private:
  const VoiceDef* voice_;
  double pitchScale_;
  double gate_;
  int rate_;
  long frames_;
  long first_;
  long made_ = 0;
  double duration_;
  double gainL_;
  double gainR_;
  Oscillator osc_;
  std::optional<BiquadFilter> low_;
  std::optional<BiquadFilter> high_;
};

}  // namespace engine
