#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Encodes `surface` as PNG and writes it to `path`; false unless every byte reached the
// file (a full disk gives false, not a cut picture reported as saved).
bool WritePngFile(SDL_Surface* surface, const std::string& path);

// The PNG file of a picture of `width` x `height` pixels, `rgba` holding four bytes per pixel
// row by row. Compressed where the build has zlib and `compress` asks for it, stored as it is
// otherwise.
std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height, bool compress = true);

}  // namespace engine
