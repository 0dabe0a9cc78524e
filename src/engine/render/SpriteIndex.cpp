#include "engine/render/SpriteIndex.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr uint32_t kFormat = 0x44444931;  // "DDI1"
constexpr uint32_t kMaxFiles = 4096, kMaxSprites = 4096, kMaxName = 1024, kMaxSide = 8192;

template <class T>
void Put(std::ostream& o, const T& v) {
  o.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Take(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

bool ReadSprite(std::istream& in, PackedSprite& p) {
  Sprite& s = p.sprite;
  uint32_t nameLen = 0, w = 0, h = 0;
  uint8_t pixelArt = 0;
  if (!Take(in, nameLen) || nameLen == 0 || nameLen > kMaxName) return false;
  s.name.resize(nameLen);
  if (!in.read(s.name.data(), nameLen)) return false;
  if (!Take(in, s.size.x) || !Take(in, s.size.y) || !Take(in, s.pivot.x) || !Take(in, s.pivot.y) ||
      !Take(in, pixelArt) || !Take(in, w) || !Take(in, h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
    return false;
  for (float v : {s.size.x, s.size.y, s.pivot.x, s.pivot.y})
    if (!std::isfinite(v)) return false;
  s.pixelArt = pixelArt != 0;
  p.pixels.width = static_cast<int>(w);
  p.pixels.height = static_cast<int>(h);
  return true;
}
}  // namespace

// Layout: format, file count, then per file its key and sprite count, and per sprite its
// name, size, pivot, pixel-art flag, width and height.
bool SpriteIndex::Write(const std::string& path, const Entries& files) {
  const std::string tmp = path + ".tmp" + std::to_string(getpid());
  std::error_code ec;
  {
    std::ofstream o(tmp, std::ios::binary);
    if (!o) return false;
    Put(o, kFormat);
    Put(o, static_cast<uint32_t>(files.size()));
    for (const auto& [key, sprites] : files) {
      Put(o, key);
      Put(o, static_cast<uint32_t>(sprites.size()));
      for (const auto& p : sprites) {
        Put(o, static_cast<uint32_t>(p.sprite.name.size()));
        o.write(p.sprite.name.data(), static_cast<std::streamsize>(p.sprite.name.size()));
        Put(o, p.sprite.size.x);
        Put(o, p.sprite.size.y);
        Put(o, p.sprite.pivot.x);
        Put(o, p.sprite.pivot.y);
        Put(o, static_cast<uint8_t>(p.sprite.pixelArt ? 1 : 0));
        Put(o, static_cast<uint32_t>(p.pixels.width));
        Put(o, static_cast<uint32_t>(p.pixels.height));
      }
    }
    o.close();
    if (!o) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, path, ec);  // whole or not at all
  if (!ec) return true;
  fs::remove(tmp, ec);
  return false;
}

SpriteIndex SpriteIndex::Read(const std::string& path) {
  SpriteIndex out;
  std::ifstream in(path, std::ios::binary);
  uint32_t format = 0, count = 0;
  if (!in || !Take(in, format) || format != kFormat || !Take(in, count) || count > kMaxFiles) return {};
  for (uint32_t f = 0; f < count; ++f) {
    uint64_t key = 0;
    uint32_t sprites = 0;
    if (!Take(in, key) || !Take(in, sprites) || sprites > kMaxSprites) return {};
    std::vector<PackedSprite> list(sprites);
    for (auto& p : list)
      if (!ReadSprite(in, p)) return {};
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
