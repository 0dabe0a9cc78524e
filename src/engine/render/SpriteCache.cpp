/*
 * Keeps rasterised sprites on disk as one binary file per source text. Hash turns the text into a
 * key, PathOf turns the key into a file name, and Write and Read put and take the same fields in
 * the same order. An empty directory name turns the cache off: Read finds nothing and Write does
 * nothing.
 */
#include "engine/render/SpriteCache.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {

namespace {
// Bumped whenever the rasteriser draws differently or checks more, so old pictures are not
// reused (nor files that are now refused).
constexpr uint32_t kFormat = 0x44445331;  // "DDS1"
// Goes into Hash, not into the file header, so raising it makes the same text look for a
// differently named file.
constexpr uint32_t kRasteriserVersion = 2;
constexpr uint32_t kMaxSide = 8192;

// Values are stored as raw bytes in the machine's own layout, so changing a field's type or place
// here means changing Read with it, and kFormat.
template <class T>
void Put(std::ostream& o, const T& v) {
  o.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Take(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}
}  // namespace

// Xor and multiply by an odd number can both be undone, so one text under two versions never gets
// the same hash.
uint64_t SpriteCache::Hash(const std::string& text) {
  uint64_t h = 1469598103934665603ull ^ kRasteriserVersion;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Zero-padded to 16 digits: hash 0xff gives 00000000000000ff.sprites, 24 characters that fit the
// buffer.
std::string SpriteCache::PathOf(uint64_t hash) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.sprites", static_cast<unsigned long long>(hash));
  return dir_ + "/" + name;
}

std::optional<std::vector<Sprite>> SpriteCache::Read(uint64_t hash) const {
  if (dir_.empty()) return std::nullopt;
  std::ifstream in(PathOf(hash), std::ios::binary);
  if (!in) return std::nullopt;
  uint32_t format = 0, count = 0;
  uint64_t stored = 0;
  // Counts and lengths are checked before anything is allocated from them, so a damaged file
  // cannot ask for huge buffers.
  if (!Take(in, format) || format != kFormat || !Take(in, stored) || stored != hash || !Take(in, count) ||
      count > 4096)
    return std::nullopt;
  std::vector<Sprite> out(count);
  for (auto& s : out) {
    uint32_t nameLen = 0, w = 0, h = 0;
    uint8_t pixelArt = 0;
    if (!Take(in, nameLen) || nameLen > 1024) return std::nullopt;
    s.name.resize(nameLen);
    if (!in.read(s.name.data(), nameLen)) return std::nullopt;
    if (!Take(in, s.size.x) || !Take(in, s.size.y) || !Take(in, s.pivot.x) || !Take(in, s.pivot.y) ||
        !Take(in, pixelArt) || !Take(in, w) || !Take(in, h) || w > kMaxSide || h > kMaxSide)
      return std::nullopt;
    for (float v : {s.size.x, s.size.y, s.pivot.x, s.pivot.y})
      if (!std::isfinite(v)) return std::nullopt;
    s.pixelArt = pixelArt != 0;
    s.image = Image(static_cast<int>(w), static_cast<int>(h));
    if (!in.read(reinterpret_cast<char*>(s.image.rgba.data()), static_cast<std::streamsize>(s.image.rgba.size())))
      return std::nullopt;
  }
  return out;
}

void SpriteCache::Write(uint64_t hash, const std::vector<Sprite>& sprites) const {
  if (dir_.empty()) return;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string path = PathOf(hash);
  // The process id keeps two processes that store the same sprites out of each other's unfinished
  // file.
  std::string tmp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream o(tmp, std::ios::binary);
    if (!o) return;
    Put(o, kFormat);
    Put(o, hash);
    Put(o, static_cast<uint32_t>(sprites.size()));
    for (const auto& s : sprites) {
      Put(o, static_cast<uint32_t>(s.name.size()));
      o.write(s.name.data(), static_cast<std::streamsize>(s.name.size()));
      Put(o, s.size.x);
      Put(o, s.size.y);
      Put(o, s.pivot.x);
      Put(o, s.pivot.y);
      Put(o, static_cast<uint8_t>(s.pixelArt ? 1 : 0));
      Put(o, static_cast<uint32_t>(s.image.width));
      Put(o, static_cast<uint32_t>(s.image.height));
      o.write(reinterpret_cast<const char*>(s.image.rgba.data()), static_cast<std::streamsize>(s.image.rgba.size()));
    }
    // The inner scope closes the stream, and so flushes it, before the rename below.
    if (!o) {
      o.close();
      fs::remove(tmp, ec);
      return;
    }
  }
  fs::rename(tmp, path, ec);  // whole or not at all: a reader never sees half a file
  if (ec) fs::remove(tmp, ec);
}

}  // namespace engine
