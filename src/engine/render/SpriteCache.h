#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// Rasterised sprites kept between runs, one file per sprite file, named by a hash of its text:
// an edited sprite file simply misses the cache. A damaged or foreign cache file is ignored
// (and rewritten); the cache is only ever a shortcut, never the source.
class SpriteCache {
 public:
  explicit SpriteCache(std::string dir) : dir_(std::move(dir)) {}
  static uint64_t Hash(const std::string& text);
  std::optional<std::vector<Sprite>> Read(uint64_t hash) const;
  void Write(uint64_t hash, const std::vector<Sprite>& sprites) const;  // failures are silent

 private:
  std::string PathOf(uint64_t hash) const;
  std::string dir_;
};

}  // namespace engine
