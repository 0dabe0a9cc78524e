#pragma once
#include <string>

#include "engine/audio/Pcm.h"

namespace engine {

// Writes 16-bit stereo PCM as a .wav file, for listening to what the synthesiser made.
bool WriteWavFile(const std::string& path, const Pcm& pcm);

}  // namespace engine
