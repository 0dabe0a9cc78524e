// One font file: parsed and packed into its atlas.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/render/BitmapFont.h"

// Parses the input as a font, then looks up all 256 byte values; a ContentError is an accepted
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const engine::BitmapFont font = engine::BitmapFont::Parse(text, "Fonts/Fuzz.yaml");
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int c = 0; c < 256; ++c) (void)font.Find(static_cast<unsigned char>(c));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
