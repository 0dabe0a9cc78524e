/*
 * Writes and reads the record that precedes a sprite's pixels, and replaces files in one step. The
 * reader takes the fields in the order the writer puts them, so the two must change together, and
 * kFormat in SpritePack.cpp with them.
 */
#include "engine/render/SpriteRecord.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
// Checked before the name is resized or the picture size is passed on.
constexpr uint32_t kMaxName = 1024, kMaxSide = 8192;
}  // namespace

// Fills a temporary file beside the target and renames it, so readers do not meet a half-written
// file. The process id keeps two processes apart.
bool WriteWhole(const std::string& path, const std::function<void(std::ostream&)>& fill) {
  const std::string tmp = path + ".tmp" + std::to_string(getpid());
  std::error_code ec;
  {
    std::ofstream o(tmp, std::ios::binary);
    if (!o) return false;
    fill(o);
    // Closed before the test, because buffered bytes may fail only when flushed.
    o.close();
    if (!o) {
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (!ec) return true;
  std::filesystem::remove(tmp, ec);
  return false;
}

// The picture size is passed separately, so the sprite's image may already be empty.
void WriteSpriteRecord(std::ostream& o, const Sprite& s, int width, int height) {
  PutValue(o, static_cast<uint32_t>(s.name.size()));
  o.write(s.name.data(), static_cast<std::streamsize>(s.name.size()));
  PutValue(o, s.size.x);
  PutValue(o, s.size.y);
  PutValue(o, s.pivot.x);
  PutValue(o, s.pivot.y);
  PutValue(o, static_cast<uint8_t>(s.pixelArt ? 1 : 0));
  PutValue(o, static_cast<uint32_t>(width));
  PutValue(o, static_cast<uint32_t>(height));
}

bool ReadSpriteRecord(std::istream& in, PackedSprite& p) {
  Sprite& s = p.sprite;
  uint32_t nameLen = 0, w = 0, h = 0;
  uint8_t pixelArt = 0;
  if (!TakeValue(in, nameLen) || nameLen == 0 || nameLen > kMaxName) return false;
  s.name.resize(nameLen);
  if (!in.read(s.name.data(), nameLen)) return false;
  if (!TakeValue(in, s.size.x) || !TakeValue(in, s.size.y) || !TakeValue(in, s.pivot.x) ||
      !TakeValue(in, s.pivot.y) || !TakeValue(in, pixelArt) || !TakeValue(in, w) || !TakeValue(in, h) || w == 0 ||
      h == 0 || w > kMaxSide || h > kMaxSide)
    return false;
  for (float v : {s.size.x, s.size.y, s.pivot.x, s.pivot.y})
    if (!std::isfinite(v)) return false;
  s.pixelArt = pixelArt != 0;
  p.pixels.width = static_cast<int>(w);
  p.pixels.height = static_cast<int>(h);
  return true;
}

}  // namespace engine
