/*
 * Mixes a whole voice into a stereo buffer by pulling each sample from a VoiceStream, applying the
 * left and right gains and adding the result to what is already there.
 */
#include "engine/audio/VoiceRenderer.h"

#include <cmath>

#include "engine/audio/VoiceStream.h"

namespace engine {

long VoiceFrames(const VoiceDef& voice, double gate, int sampleRate) {
  return std::lround((gate + voice.envelope.release) * sampleRate);
}

void RenderVoice(const VoiceDef& v, const VoicePlacement& place, int sampleRate,
                 std::vector<float>& stereo) {
  const long total = static_cast<long>(stereo.size() / 2);
  if (total == 0) return;
  VoiceStream voice(v, place, sampleRate);
  for (long i = 0; i < voice.Frames(); ++i) {
    const double s = voice.Next();
    long at = voice.First() + i;
    if (place.wrap) {
      at %= total;
      // The remainder keeps its sign: with 100 frames, -5 stays -5 and becomes 95 here, while 230
      // is already 30.
      if (at < 0) at += total;
    } else if (at < 0 || at >= total) {
      continue;
    }
    stereo[2 * at] += static_cast<float>(s * voice.GainLeft());
    stereo[2 * at + 1] += static_cast<float>(s * voice.GainRight());
  }
}

}  // namespace engine
