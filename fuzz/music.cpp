// One tune definition: instruments, patterns and notes parsed, then synthesised at a low
// sample rate so that each run stays short.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/Synthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const engine::MusicDef def = engine::ParseMusicDefinition(text);
    (void)engine::RenderMusic(def, 2000);
  } catch (const engine::DefinitionError&) {
  }
  return 0;
}
