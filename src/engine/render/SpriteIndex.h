#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// What a scene needs of every baked sprite file before a picture is drawn (names, sizes,
// pivots, pixel sizes) without the pixels, in one small file beside the baked ones. A build
// that ships no pixels (the browser's) lays its scenes out from this and reads a sprite file
// only when one of its pictures is first shown. Keys are the pack's, so an edited file finds
// no entry; a damaged index is never trusted.
class SpriteIndex {
 public:
  static constexpr const char* kFileName = "sprites.index";
  using Entries = std::map<uint64_t, std::vector<PackedSprite>>;

  // False when the file could not be written whole.
  static bool Write(const std::string& path, const Entries& files);
  // Empty when the file is missing, damaged or of another format.
  static SpriteIndex Read(const std::string& path);

  // The sprites of the file baked under `key` (names and sizes only), null when unknown.
  const std::vector<PackedSprite>* Find(uint64_t key) const;

 private:
  Entries files_;
};

}  // namespace engine
