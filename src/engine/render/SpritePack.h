#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// Pictures drawn ahead of time, when the program is built (tools/bake_pictures.cpp): one file
// per sprite file, named by a hash of its text and its place, so an edited sprite file finds
// no match and is drawn at load instead. Opening a file reads only its index; a sprite's pixels
// are read when its texture is made. A damaged or foreign file is never trusted.
class SpritePack {
 public:
  explicit SpritePack(std::string dir) : dir_(std::move(dir)) {}
  static uint64_t Hash(const std::string& text);

  // The sprites of the file baked under `key`, their pixels left in the file; nullopt when
  // there is none or it does not hold together.
  std::optional<std::vector<PackedSprite>> Index(uint64_t key) const;
  // False when the file could not be written whole.
  bool Write(uint64_t key, const std::vector<Sprite>& sprites) const;
  // The pixels `at` points to; false (and `out` untouched) when the file changed or went.
  static bool ReadPixels(const PixelSource& at, Image& out);

  // Draws every sprite file of `spritesDir` that has no baked pictures yet into this folder,
  // removes the files nothing refers to any more and writes the index of what is left
  // (SpriteIndex). Throws ContentError for a faulty sprite file
  // and std::runtime_error when a file cannot be written.
  struct BakeCount {
    int drawn = 0, kept = 0, removed = 0;
  };
  BakeCount Bake(const std::string& spritesDir, unsigned threads) const;

  std::string PathOf(uint64_t key) const;
  static constexpr const char* kExtension = ".sprites";

 private:
  std::string dir_;
};

}  // namespace engine
