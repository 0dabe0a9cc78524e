#pragma once
#include "engine/audio/Pcm.h"
#include "engine/audio/SynthTypes.h"

namespace engine {

// Frames a sound lasts: its longest voice, start offset included.
long SoundFrames(const SoundDef& def, int sampleRate);

// Renders definitions to normalised PCM. Throws DefinitionError(0, ...) when the
// result would be silent, so a broken definition is reported instead of played.
Pcm RenderSound(const SoundDef& def, int sampleRate = kSynthRate);
// A looping tune lasts exactly its beats and its tails wrap to the start; a
// jingle that does not loop keeps its tails after the last beat.
Pcm RenderMusic(const MusicDef& def, int sampleRate = kSynthRate);

}  // namespace engine
