#pragma once
// Plain data read from the sound and music definition files; the synthesiser turns
// them into PCM. Times are in seconds, pitches in Hz.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Envelope.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct PitchSlide {
  bool enabled = false;
  double to = 0;          // Hz reached at the end of the slide
  double time = 0;        // <= 0: over the whole voice
  bool exponential = true;
};

// Arpeggio-like jumps: every `every` seconds the next offset applies.
struct PitchSteps {
  double every = 0;
  std::vector<double> semitones;
  bool repeat = false;  // cycle the offsets instead of holding the last one
};

struct Vibrato {
  double rate = 0;   // Hz
  double depth = 0;  // semitones
  double delay = 0;
};

// A cutoff that may sweep from `from` to `to` over the voice.
struct FilterDef {
  bool enabled = false;
  double from = 0;
  double to = 0;
  double resonance = 0.707;
};

struct VoiceDef {
  Waveform wave = Waveform::Sine;
  double duty = 0.5;
  double pitch = 440;
  bool hasPitch = false;  // noise without a pitch is white; with one it is sample-and-hold
  PitchSlide slide;
  PitchSteps steps;
  Vibrato vibrato;
  Adsr envelope;
  FilterDef lowpass;
  FilterDef highpass;
  double start = 0;
  double gain = 1;
  double pan = 0;  // -1 left .. 1 right
  uint32_t seed = 1;
};

struct SoundDef {
  std::vector<VoiceDef> voices;
  double peak = 0.8;  // the rendered sound is scaled so its loudest sample is here
};

// An instrument plays its voices at the pitch of each note; the first voice's
// pitch is the reference that every voice is transposed against.
struct Instrument {
  std::vector<VoiceDef> voices;
  double gate = 0.9;  // part of the note length the key is held
};

struct NoteEvent {
  double beat = 0;    // start, in quarter notes from the start of the track
  double beats = 0;   // length, in quarter notes
  bool hit = false;   // play the instrument at its own pitch
  std::vector<int> midi;  // one per note of a chord
  int line = 0;
};

struct TrackDef {
  std::string instrument;
  std::vector<NoteEvent> notes;
  double beats = 0;
  int transpose = 0;
  double gain = 1;
  double pan = 0;
  int line = 0;
};

struct MusicDef {
  double tempo = 120;  // quarter notes per minute
  bool loop = true;    // tails wrap to the start so the loop joins without a gap
  double peak = 0.8;
  std::map<std::string, Instrument> instruments;
  std::vector<TrackDef> tracks;
  double Beats() const;
};

}  // namespace engine
