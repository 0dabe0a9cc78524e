#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Encodes `surface` as PNG and writes it to `path`; false unless every byte reached the
// file (a full disk gives false, not a cut picture reported as saved).
bool WritePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace engine
