#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A picture of the library, rasterised at load.
struct Sprite {
  std::string name;
  Vec2 size;               // world units
  Vec2 pivot{0.5f, 0.5f};  // fraction of size from the bottom-left: sits on the object's position
  bool pixelArt = false;   // drawn with nearest sampling
  Image image;             // empty while the pixels wait in a pack (see SpriteLibrary::Pixels)
};

// Where a sprite's pixels wait until its texture is made.
struct PixelSource {
  std::string file;  // empty: the sprite holds its pixels
  uint64_t offset = 0;
  int width = 0, height = 0;
};

struct PackedSprite {
  Sprite sprite;
  PixelSource pixels;
};

// One sprite file of a folder, read, with the key its pictures are baked under.
struct SpriteFile {
  std::string path, folder, stem;  // folder: the name prefix, "Court/" or ""
  std::string text;
  uint64_t key = 0;
};

// Every picture of content/Sprites/**/*.yaml (format: docs/sprite-format.md). Ids are indexes
// in load order (files sorted by path), so a run is the same every time.
class SpriteLibrary {
 public:
  // Reads every .yaml below `spritesDir`; a missing folder gives an empty library.
  // Throws ContentError naming the file and line of the first fault. A file whose pictures
  // were baked into `packDir` takes only their sizes from there, its pixels staying on disk
  // until they are asked for; any other file is drawn now.
  static SpriteLibrary LoadDir(const std::string& spritesDir, const std::string& packDir = "");
  // The .yaml files below `spritesDir`, sorted by path. Throws ContentError.
  static std::vector<SpriteFile> ListDir(const std::string& spritesDir);
  // One sprite file. `folder` is the name prefix ("Folder/" or ""), `stem` the file name
  // without .yaml; `file` names it in errors.
  void LoadText(const std::string& yamlText, const std::string& file, const std::string& folder,
                const std::string& stem);
  int Add(Sprite sprite);  // a picture made by code; replaces one of the same name
  int AddPacked(PackedSprite packed);

  // The sprite's pixels: its own, or read from its pack (an empty image when that file has
  // gone or changed since the load, or the id is unknown).
  Image Pixels(int id) const;

  int Id(const std::string& name) const;  // -1 when unknown
  const Sprite* Get(int id) const;        // null when out of range
  const Sprite* Find(const std::string& name) const { return Get(Id(name)); }
  int Count() const { return static_cast<int>(sprites_.size()); }
  std::vector<std::string> Names() const;

 private:
  std::vector<Sprite> sprites_;
  std::vector<PixelSource> sources_;  // by id
  std::map<std::string, int> ids_;
};

}  // namespace engine
