// One sprite file: parsed and rasterised as at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/render/SpriteLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::SpriteLibrary library;
  try {
    library.LoadText(text, "Sprites/Fuzz/Fuzz.yaml", "Fuzz/", "Fuzz");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
