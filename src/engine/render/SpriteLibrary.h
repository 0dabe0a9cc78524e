#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/VectorShape.h"

namespace engine {

// A picture of the library, rasterised at load.
struct Sprite {
  std::string name;
  Vec2 size;               // world units
  Vec2 pivot{0.5f, 0.5f};  // fraction of size from the bottom-left: sits on the object's position
  bool pixelArt = false;   // drawn with nearest sampling
  Image image;             // empty while the pixels wait in a pack (see SpriteLibrary::Pixels)
};

// A vector sprite's picture as shapes: drawn at load, or kept to be drawn when first wanted.
struct SpriteDrawing {
  Vec2 size;
  float resolution = 128;
  std::vector<VectorShape> shapes;
  Image Draw() const;
};

struct DeferredSprites;

// Where a sprite's pixels wait until its texture is made: in a baked file, or still to be
// drawn from its shapes, or from a sprite file not parsed yet.
struct PixelSource {
  std::string file;  // empty: the sprite holds its pixels, or one of the two below makes them
  uint64_t offset = 0;
  int width = 0, height = 0;
  std::shared_ptr<const SpriteDrawing> drawing;
  std::shared_ptr<const DeferredSprites> deferred;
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
  // When the pictures of files without baked ones are drawn: all at load, side by side on
  // several threads, or each when first asked for (where no thread can help, this keeps the
  // start short; the shapes are still read and checked at load).
  enum class Drawing { AtLoad, WhenWanted };
  // Reads every .yaml below `spritesDir`; a missing folder gives an empty library.
  // Throws ContentError naming the file and line of the first fault. A file whose pictures
  // were baked into `packDir` takes only their sizes from there, its pixels staying on disk
  // until they are asked for. With WhenWanted, a file listed in the pack's index (and not
  // baked there) is not even parsed until one of its pictures is asked for; any other file is
  // parsed now, and drawn now or later as `drawing` says.
  static SpriteLibrary LoadDir(const std::string& spritesDir, const std::string& packDir = "",
                               Drawing drawing = Drawing::AtLoad);
  // The .yaml files below `spritesDir`, sorted by path. Throws ContentError.
  static std::vector<SpriteFile> ListDir(const std::string& spritesDir);
  // One sprite file. `folder` is the name prefix ("Folder/" or ""), `stem` the file name
  // without .yaml; `file` names it in errors.
  void LoadText(const std::string& yamlText, const std::string& file, const std::string& folder,
                const std::string& stem, Drawing drawing = Drawing::AtLoad);
  int Add(Sprite sprite);  // a picture made by code; replaces one of the same name
  int AddPacked(PackedSprite packed);

  // The sprite's pixels: its own, drawn now, or read from its pack (an empty image when that
  // file has gone or changed since the load, or the id is unknown).
  Image Pixels(int id) const;
  // What Pixels would have to do first: nothing when the pixels are at hand (held, or baked
  // on disk), else draw this many pixels, after parsing this much text of the sprite's file.
  struct PendingWork {
    bool pending = false;
    uint64_t pixels = 0;
    size_t unparsedText = 0;
  };
  PendingWork Pending(int id) const;
  // Parses the sprite's file now if it still waits as text, drawing nothing: the first half of
  // what Pixels would do, for a caller that spreads the work over two frames.
  void ReadAhead(int id) const;
  // The shapes the sprite's pixels are to be drawn from, its file parsed first if it still
  // waits as text; null when there are none (pixels held or baked, or a file that no longer
  // parses).
  std::shared_ptr<const SpriteDrawing> DrawingOf(int id) const;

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

// A sprite file the build has vouched for (its names and sizes come from the pack's index):
// kept as text, parsed the first time one of its pictures is wanted.
struct DeferredSprites {
  explicit DeferredSprites(SpriteFile f) : file(std::move(f)) {}
  SpriteFile file;
  // The named sprite's pixels; empty when the file no longer parses or has no such sprite.
  Image Draw(const std::string& name) const;
  std::shared_ptr<const SpriteDrawing> DrawingOf(const std::string& name) const;
  void Parse() const;
  bool Parsed() const { return parsed_ != nullptr; }

 private:
  mutable std::shared_ptr<SpriteLibrary> parsed_;
};

}  // namespace engine
