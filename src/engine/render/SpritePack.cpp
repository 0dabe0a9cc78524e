/*
 * Keeps drawn sprites in binary files named by key and reads them back in two steps. Index walks
 * the records of one file and notes where each sprite's pixels start, then ReadPixels fetches a
 * single sprite's rows from that offset. Bake joins the two directions: worker threads reuse a
 * file that Index accepts or draw and write a new one, and the calling thread then writes the
 * index and removes pack files no current key names.
 */
#include "engine/render/SpritePack.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/render/ParallelFor.h"
#include "engine/render/SpriteIndex.h"
#include "engine/render/SpriteRecord.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// Bumped whenever the rasteriser draws differently or the layout changes, so old pictures are
// not reused (nor files that are now refused).
constexpr uint32_t kFormat = 0x44445032;  // "DDP2"
constexpr uint32_t kRasteriserVersion = 2;
// Checked before Index sizes its vector, so a damaged count cannot ask for a huge allocation.
constexpr uint32_t kMaxSprites = 4096;
}  // namespace

// The version is mixed into the starting value, so raising it gives the same text a different key
// and its old file no longer matches.
uint64_t SpritePack::Hash(const std::string& text) {
  uint64_t h = 1469598103934665603ull ^ kRasteriserVersion;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The key is padded to 16 hex digits: 0x2a gives 000000000000002a.sprites, 24 characters, which
// fits the buffer.
std::string SpritePack::PathOf(uint64_t key) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(key), kExtension);
  return dir_ + "/" + name;
}

// Layout: format, key, count, then per sprite its name, size, pivot, pixel-art flag, width and
// height, followed at once by its RGBA rows.
std::optional<std::vector<PackedSprite>> SpritePack::Index(uint64_t key) const {
  if (dir_.empty()) return std::nullopt;
  const std::string path = PathOf(key);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  const auto fileSize = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  uint32_t format = 0, count = 0;
  uint64_t stored = 0;
  if (!TakeValue(in, format) || format != kFormat || !TakeValue(in, stored) || stored != key ||
      !TakeValue(in, count) || count > kMaxSprites)
    return std::nullopt;
  std::vector<PackedSprite> out(count);
  for (auto& p : out) {
    if (!ReadSpriteRecord(in, p)) return std::nullopt;
    const auto at = static_cast<uint64_t>(in.tellg());
    // Compared with the file size because a seek past the end need not fail. A 64 by 32 picture
    // needs 8192 bytes after `at`.
    const uint64_t bytes = static_cast<uint64_t>(p.pixels.width) * static_cast<uint64_t>(p.pixels.height) * 4;
    if (at + bytes > fileSize) return std::nullopt;  // cut short: its pixels are not all there
    p.pixels.file = path;
    p.pixels.offset = at;
    in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
  }
  // The last picture must end exactly at the end of the file, so extra bytes refuse it too.
  if (static_cast<uint64_t>(in.tellg()) != fileSize) return std::nullopt;
  return out;
}

bool SpritePack::ReadPixels(const PixelSource& at, Image& out) {
  std::ifstream in(at.file, std::ios::binary);
  if (!in || at.width <= 0 || at.height <= 0) return false;
  Image image(at.width, at.height);
  in.seekg(static_cast<std::streamoff>(at.offset));
  if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size())))
    return false;
  out = std::move(image);
  return true;
}

// Must put values in the order Index takes them. The sprites must hold their images, since a width
// or height of 0 is refused on reading. A folder that cannot be made shows up as a failed open in
// WriteWhole.
bool SpritePack::Write(uint64_t key, const std::vector<Sprite>& sprites) const {
  if (dir_.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  return WriteWhole(PathOf(key), [&](std::ostream& o) {
    PutValue(o, kFormat);
    PutValue(o, key);
    PutValue(o, static_cast<uint32_t>(sprites.size()));
    for (const auto& s : sprites) {
      WriteSpriteRecord(o, s, s.image.width, s.image.height);
      o.write(reinterpret_cast<const char*>(s.image.rgba.data()), static_cast<std::streamsize>(s.image.rgba.size()));
    }
  });
}

SpritePack::BakeCount SpritePack::Bake(const std::string& spritesDir, unsigned threads) const {
  const std::vector<SpriteFile> files = SpriteLibrary::ListDir(spritesDir);
  // Chars rather than bools: vector<bool> packs its elements into shared bytes, which threads
  // could not set side by side. Each task writes only slot i here and in `listed`, so no lock is
  // needed.
  std::vector<char> drawn(files.size(), 0);
  // what each file holds, kept for the index: read from the pack, or what was just drawn
  std::vector<std::vector<PackedSprite>> listed(files.size());
  auto errors = ParallelFor(files.size(), threads, [&](size_t i) {
    const SpriteFile& f = files[i];
    if (auto baked = Index(f.key)) {
      listed[i] = std::move(*baked);
      return;
    }
    SpriteLibrary lib;
    lib.LoadText(f.text, f.path, f.folder, f.stem);
    std::vector<Sprite> sprites;
    for (int id = 0; id < lib.Count(); ++id) sprites.push_back(*lib.Get(id));
    if (!Write(f.key, sprites)) throw std::runtime_error("cannot write " + PathOf(f.key));
    drawn[i] = 1;
    // Only the sizes are kept for the index; they are copied before the image is dropped to free
    // its memory.
    for (Sprite& s : sprites) {
      PackedSprite entry;
      entry.pixels.width = s.image.width;
      entry.pixels.height = s.image.height;
      s.image = {};
      entry.sprite = std::move(s);
      listed[i].push_back(std::move(entry));
    }
  });
  // A failed file ends the bake before the index is written or anything is removed. Pictures
  // already written stay and are kept by the next run.
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
  BakeCount count;
  std::set<std::string> wanted;
  SpriteIndex::Entries entries;
  for (size_t i = 0; i < files.size(); ++i) {
    wanted.insert(fs::path(PathOf(files[i].key)).filename().string());
    ++(drawn[i] ? count.drawn : count.kept);
    entries[files[i].key] = std::move(listed[i]);
  }
  const std::string indexPath = dir_ + "/" + SpriteIndex::kFileName;
  std::error_code made;
  fs::create_directories(dir_, made);
  if (!SpriteIndex::Write(indexPath, entries)) throw std::runtime_error("cannot write " + indexPath);
  // Gathered first and removed afterwards, so the folder does not change under the iterator.
  std::vector<fs::path> stale;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The extension may stand anywhere in the name, so a leftover temporary file such as
    // 000000000000002a.sprites.tmp123 goes too.
    if (!wanted.count(name) && name.find(kExtension) != std::string::npos) stale.push_back(it->path());
  }
  for (const auto& path : stale)
    if (fs::remove(path, ec)) ++count.removed;
  return count;
}

}  // namespace engine
