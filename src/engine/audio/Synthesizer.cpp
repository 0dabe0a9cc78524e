#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/VoiceRenderer.h"

namespace engine {

namespace {

constexpr double kMaxRenderFrames = 5e8;  // several seconds of rendering

double MidiHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

Pcm Finish(const std::vector<float>& mix, int rate, double peak) {
  Pcm pcm;
  if (!NormaliseToPcm(mix, rate, peak, pcm)) throw DefinitionError(0, "it renders to silence");
  return pcm;
}

}  // namespace

long SoundFrames(const SoundDef& def, int sampleRate) {
  long frames = 0;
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
  const double secondsPerBeat = 60.0 / def.tempo;
  const long loopFrames = std::lround(def.Beats() * secondsPerBeat * sampleRate);
  auto frameOf = [&](double beat) { return std::lround(beat * secondsPerBeat * sampleRate); };

  // a jingle keeps its tails; the work of rendering every note is bounded so a
  // runaway definition fails instead of stalling the load
  long frames = loopFrames;
  double work = 0;
  for (const TrackDef& track : def.tracks) {
    const Instrument& inst = def.instruments.at(track.instrument);
    for (const NoteEvent& note : track.notes)
      for (const VoiceDef& v : inst.voices) {
        const long voiceFrames = VoiceFrames(v, note.beats * secondsPerBeat * inst.gate, sampleRate);
        work += static_cast<double>(voiceFrames) * static_cast<double>(std::max<size_t>(note.midi.size(), 1));
        if (!def.loop) frames = std::max(frames, frameOf(note.beat) + std::lround(v.start * sampleRate) + voiceFrames);
      }
  }
  if (work > kMaxRenderFrames) throw DefinitionError(0, "too many notes to render");

  std::vector<float> mix(static_cast<size_t>(std::max(frames, 1L)) * 2, 0.0f);
  for (const TrackDef& track : def.tracks) {
    const Instrument& inst = def.instruments.at(track.instrument);
    const double reference = inst.voices.front().pitch;
    for (const NoteEvent& note : track.notes) {
      std::vector<double> scales;
      if (note.hit) scales.push_back(std::exp2(track.transpose / 12.0));
      for (int midi : note.midi) scales.push_back(MidiHz(midi + track.transpose) / reference);
      for (double scale : scales)
        for (const VoiceDef& v : inst.voices) {
          VoicePlacement place;
          place.pitchScale = scale;
          place.gate = note.beats * secondsPerBeat * inst.gate;
          place.gain = track.gain;
          place.pan = track.pan;
          place.startFrame = frameOf(note.beat);
          place.wrap = def.loop;
          RenderVoice(v, place, sampleRate, mix);
        }
    }
  }
  return Finish(mix, sampleRate, def.peak);
}

}  // namespace engine
