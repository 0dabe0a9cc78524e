#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// Plain values in the baked files, in the machine's own byte order: the files are made by
// the build for that same machine (or its browser build, little-endian both).
template <class T>
void PutValue(std::ostream& o, const T& v) {
  o.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool TakeValue(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

// Writes `path` through `fill` into a file beside it, then puts it in place: a reader finds
// the whole file or the one before, never half of one. False when it could not be written.
bool WriteWhole(const std::string& path, const std::function<void(std::ostream&)>& fill);

// One sprite as the baked pack and its index both record it: name, size, pivot, pixel-art
// flag, then the width and height of its pixels (which the pack writes right after).
void WriteSpriteRecord(std::ostream& o, const Sprite& s, int width, int height);
// Fills the sprite and the pixel size of `p.pixels`; false for a record cut short or out of
// bounds (an empty or overlong name, a side of 0 or over 8192, a size that is not finite).
bool ReadSpriteRecord(std::istream& in, PackedSprite& p);

}  // namespace engine
