// One sound effect definition, parsed and synthesised. A low sample rate keeps each run short;
// every code path of the synthesiser is the same at any rate.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/Synthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const engine::SoundDef def = engine::ParseSoundDefinition(text);
    (void)engine::RenderSound(def, 2000);
  } catch (const engine::DefinitionError&) {
  }
  return 0;
}
