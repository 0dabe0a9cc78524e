#pragma once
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
  Image image;
};

// Every picture of content/Sprites/**/*.yaml (format: docs/sprite-format.md). Ids are indexes
// in load order (files sorted by path), so a run is the same every time.
class SpriteLibrary {
 public:
  // Reads every .yaml below `spritesDir`; a missing folder gives an empty library.
  // Throws ContentError naming the file and line of the first fault. With a cache folder,
  // pictures rasterised by an earlier run of the same file text are reused.
  static SpriteLibrary LoadDir(const std::string& spritesDir, const std::string& cacheDir = "");
  // One sprite file. `folder` is the name prefix ("Folder/" or ""), `stem` the file name
  // without .yaml; `file` names it in errors.
  void LoadText(const std::string& yamlText, const std::string& file, const std::string& folder,
                const std::string& stem);
  int Add(Sprite sprite);  // a picture made by code; replaces one of the same name

  int Id(const std::string& name) const;  // -1 when unknown
  const Sprite* Get(int id) const;        // null when out of range
  const Sprite* Find(const std::string& name) const { return Get(Id(name)); }
  int Count() const { return static_cast<int>(sprites_.size()); }
  std::vector<std::string> Names() const;

 private:
  std::vector<Sprite> sprites_;
  std::map<std::string, int> ids_;
};

}  // namespace engine
