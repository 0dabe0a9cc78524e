#include "engine/render/SpriteIndex.h"

#include <fstream>

#include "engine/render/SpriteRecord.h"

namespace engine {

namespace {
constexpr uint32_t kFormat = 0x44444931;  // "DDI1"
constexpr uint32_t kMaxFiles = 4096, kMaxSprites = 4096;
}  // namespace

// Layout: format, file count, then per file its key and sprite count, and per sprite its
// name, size, pivot, pixel-art flag, width and height.
bool SpriteIndex::Write(const std::string& path, const Entries& files) {
  return WriteWhole(path, [&](std::ostream& o) {
    PutValue(o, kFormat);
    PutValue(o, static_cast<uint32_t>(files.size()));
    for (const auto& [key, sprites] : files) {
      PutValue(o, key);
      PutValue(o, static_cast<uint32_t>(sprites.size()));
      for (const auto& p : sprites) WriteSpriteRecord(o, p.sprite, p.pixels.width, p.pixels.height);
    }
  });
}

SpriteIndex SpriteIndex::Read(const std::string& path) {
  SpriteIndex out;
  std::ifstream in(path, std::ios::binary);
  uint32_t format = 0, count = 0;
  if (!in || !TakeValue(in, format) || format != kFormat || !TakeValue(in, count) || count > kMaxFiles) return {};
  for (uint32_t f = 0; f < count; ++f) {
    uint64_t key = 0;
    uint32_t sprites = 0;
    if (!TakeValue(in, key) || !TakeValue(in, sprites) || sprites > kMaxSprites) return {};
    std::vector<PackedSprite> list(sprites);
    for (auto& p : list)
      if (!ReadSpriteRecord(in, p)) return {};
    out.files_[key] = std::move(list);
  }
  if (in.peek() != std::char_traits<char>::eof()) return {};  // more than it says: not ours
  return out;
}

const std::vector<PackedSprite>* SpriteIndex::Find(uint64_t key) const {
  auto it = files_.find(key);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace engine
