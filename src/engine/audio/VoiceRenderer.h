#pragma once
#include <vector>

#include "engine/audio/SynthTypes.h"

namespace engine {

// Where and how one voice is laid into a stereo buffer.
struct VoicePlacement {
  double pitchScale = 1;  // every pitch of the voice is multiplied by this
  double gate = 0;        // seconds the key is held
  double gain = 1;
  double pan = 0;
  long startFrame = 0;    // the voice's own start offset is added to this
  bool wrap = false;      // frames past the end continue at the start (music loops)
};

// Frames one voice lasts, from its own start.
long VoiceFrames(const VoiceDef& voice, double gate, int sampleRate);

// Adds the voice into `stereo` (interleaved left/right floats).
void RenderVoice(const VoiceDef& voice, const VoicePlacement& place, int sampleRate,
                 std::vector<float>& stereo);

}  // namespace engine
