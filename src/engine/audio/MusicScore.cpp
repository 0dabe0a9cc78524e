/*
 * Lays a music definition out as a flat list of voices to sound, each with its start frame,
 * length, pitch scale, gain and pan. A first pass over the tracks finds the tune's length and
 * bounds the work; a second builds the notes. Last comes an index of them by start time, which
 * lets a player begin each one as its block is reached.
 */
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

#include "engine/audio/DefinitionError.h"

namespace engine {

namespace {

constexpr double kMaxRenderFrames = 5e8;  // several seconds of rendering

double MidiHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace

MusicScore ScoreMusic(const MusicDef& def, int sampleRate) {
  const double secondsPerBeat = 60.0 / def.tempo;
  // At tempo 120 a beat lasts 0.5 s, so 4 beats at 44100 Hz make 88200 frames.
  const long loopFrames = std::lround(def.Beats() * secondsPerBeat * sampleRate);
  auto frameOf = [&](double beat) { return std::lround(beat * secondsPerBeat * sampleRate); };

  // a jingle keeps its tails; the work of rendering every note is bounded so a runaway
  // definition fails before anything is laid out
  long frames = loopFrames;
  double work = 0;
  for (const TrackDef& track : def.tracks) {
    const Instrument& inst = def.instruments.at(track.instrument);
    for (const NoteEvent& note : track.notes)
      for (const VoiceDef& v : inst.voices) {
        const long voiceFrames = VoiceFrames(v, note.beats * secondsPerBeat * inst.gate, sampleRate);
        // A chord of three pitches renders the voice three times; a hit has no pitches and counts
        // once.
        work += static_cast<double>(voiceFrames) * static_cast<double>(std::max<size_t>(note.midi.size(), 1));
        // Only a jingle grows to hold its last tail; a loop keeps the length of its beats.
        if (!def.loop) frames = std::max(frames, frameOf(note.beat) + std::lround(v.start * sampleRate) + voiceFrames);
      }
  }
  if (work > kMaxRenderFrames) throw DefinitionError(0, "too many notes to render");

  MusicScore score;
  // At least one frame, since start frames are taken modulo this length below.
  score.frames = std::max(frames, 1L);
  score.loop = def.loop;
  score.peak = def.peak;
  score.rate = sampleRate;
  std::map<std::string, uint32_t> firstVoice;
  for (const auto& [name, inst] : def.instruments) {
    // Instruments share one voice array: if the first two have 2 and 3 voices, they begin at 0 and
    // 2.
    firstVoice[name] = static_cast<uint32_t>(score.voices.size());
    score.voices.insert(score.voices.end(), inst.voices.begin(), inst.voices.end());
  }
  bool audible = false;
  for (const TrackDef& track : def.tracks) {
    const Instrument& inst = def.instruments.at(track.instrument);
    const uint32_t first = firstVoice.at(track.instrument);
    const double reference = inst.voices.front().pitch;
    for (const NoteEvent& note : track.notes) {
      std::vector<double> scales;
      if (note.hit) scales.push_back(std::exp2(track.transpose / 12.0));
      // All voices share the scale found from the first voice's pitch. With a reference of 220 Hz,
      // MIDI 69 (440 Hz) gives 2.
      for (int midi : note.midi) scales.push_back(MidiHz(midi + track.transpose) / reference);
      for (double scale : scales)
        for (uint32_t k = 0; k < inst.voices.size(); ++k) {
          const VoiceDef& v = inst.voices[k];
          MusicScore::Note n;
          n.voice = first + k;
          n.place.pitchScale = scale;
          n.place.gate = note.beats * secondsPerBeat * inst.gate;
          n.place.gain = track.gain;
          n.place.pan = track.pan;
          n.place.startFrame = frameOf(note.beat);
          n.place.wrap = def.loop;
          n.frames = VoiceFrames(v, n.place.gate, sampleRate);
          n.at = n.place.startFrame + std::lround(v.start * sampleRate);
          // The second modulo brings negative starts into range: in a loop of 100 frames, -5
          // becomes 95 and 105 becomes 5.
          if (def.loop) n.at = (n.at % score.frames + score.frames) % score.frames;
          audible = audible || (n.frames > 0 && n.place.gain * v.gain != 0);
          score.notes.push_back(n);
        }
    }
  }
  // nothing but rests and muted voices: said now rather than found by playing it through
  if (!audible) throw DefinitionError(0, "it renders to silence");

  for (uint32_t i = 0; i < score.notes.size(); ++i)
    if (score.notes[i].frames > 0) score.byStart.push_back(i);
  // The sequencer stops at the first note past its block, so starts must ascend; the stable sort
  // keeps score order among equal starts.
  std::stable_sort(score.byStart.begin(), score.byStart.end(),
                   [&](uint32_t a, uint32_t b) { return score.notes[a].at < score.notes[b].at; });
  return score;
}

}  // namespace engine
