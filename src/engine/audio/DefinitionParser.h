#pragma once
#include <string>

#include "engine/audio/SynthTypes.h"

namespace engine {

// Reads sound and music definitions from YAML text. Unknown keys, values out of
// range and malformed notes throw DefinitionError with the line, so a typo never
// silently changes a sound.
SoundDef ParseSoundDefinition(const std::string& yamlText);
MusicDef ParseMusicDefinition(const std::string& yamlText);

}  // namespace engine
