#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Pcm.h"
#include "engine/audio/SynthTypes.h"
#include "engine/audio/VoiceRenderer.h"

namespace engine {

// A tune laid out for the renderers: every voice of every pitch of every note, with where it
// falls and how long it sounds, in the order the mix adds them up (track by track, note by
// note). A player that keeps that order gets the very sums of the whole-tune mix.
struct MusicScore {
  struct Note {
    uint32_t voice = 0;  // into `voices`
    VoicePlacement place;
    long at = 0;         // frame of its first sample in the tune; a loop's is wrapped into it
    long frames = 0;
  };

  std::vector<VoiceDef> voices;
  std::vector<Note> notes;
  std::vector<uint32_t> byStart;  // the notes that make any sample, in the order they begin
  long frames = 1;                // a loop's length, or a jingle's with its last tails
  bool loop = true;               // the tails past the end wrap to the start
  double peak = 0.8;
  int rate = kSynthRate;
};

// Throws DefinitionError(0, ...) when the tune is too much work to make, or can only be silent.
MusicScore ScoreMusic(const MusicDef& def, int sampleRate);

}  // namespace engine
