/*
 * Renders a sound or a tune by running its voices over one float stereo mix, sized beforehand,
 * which Finish turns into PCM. RenderSound gets the size from SoundFrames; RenderMusic gets size
 * and note placement from ScoreMusic.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/VoiceRenderer.h"

namespace engine {

namespace {

Pcm Finish(const std::vector<float>& mix, int rate, double peak) {
  Pcm pcm;
  // A sound without voices has an empty mix and ends here too.
  if (!NormaliseToPcm(mix, rate, peak, pcm)) throw DefinitionError(0, "it renders to silence");
  return pcm;
}

}  // namespace

long SoundFrames(const SoundDef& def, int sampleRate) {
  long frames = 0;
  // Takes the latest end, not a sum: at 44100 Hz a voice starting at 0.5 s ends 22050 frames after
  // its own length.
  for (const VoiceDef& v : def.voices)
    frames = std::max(frames, std::lround(v.start * sampleRate) + VoiceFrames(v, v.envelope.Gate(), sampleRate));
  return frames;
}

Pcm RenderSound(const SoundDef& def, int sampleRate) {
  std::vector<float> mix(static_cast<size_t>(SoundFrames(def, sampleRate)) * 2, 0.0f);
  for (const VoiceDef& v : def.voices) {
    VoicePlacement place;
    place.gate = v.envelope.Gate();
    RenderVoice(v, place, sampleRate, mix);
  }
  return Finish(mix, sampleRate, def.peak);
}

Pcm RenderMusic(const MusicDef& def, int sampleRate) {
  const MusicScore score = ScoreMusic(def, sampleRate);
  std::vector<float> mix(static_cast<size_t>(score.frames) * 2, 0.0f);
  for (const MusicScore::Note& note : score.notes) RenderVoice(score.voices[note.voice], note.place, sampleRate, mix);
  return Finish(mix, sampleRate, def.peak);
}

}  // namespace engine
