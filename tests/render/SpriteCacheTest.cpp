/*
 * Checks the picture cache on disk behind SpriteLibrary::LoadDir by loading one small sprite
 * folder four times: with no cache, with a filled one, after cutting the cached file short and
 * after editing the sprite. The order matters, because each load works on what the steps before it
 * left on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ContentError.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
const char* kDisc = R"(size: [0.5, 0.5]
resolution: 64
shapes:
  - circle: {center: [0, 0], radius: 0.2, fill: "#ff0000"}
)";

struct Dirs {
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("dd-spritecache-" + std::to_string(getpid()));
  fs::path sprites = root / "Sprites", cache = root / "cache";
  Dirs() {
    fs::remove_all(root);
    fs::create_directories(sprites / "Disc");
  }
  ~Dirs() { fs::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load.
  void Write(const std::string& text) { std::ofstream(sprites / "Disc" / "Red.yaml") << text; }
};
}  // namespace

TEST(SpriteCache, ReusesPicturesAndMissesEditedOrDamagedFiles) {
  Dirs d;
  d.Write(kDisc);
  SpriteLibrary first = SpriteLibrary::LoadDir(d.sprites.string(), d.cache.string());
  ASSERT_NE(first.Find("Disc/Red"), nullptr);
  // Dirs does not create the cache folder; the first load does, with one file for the one sprite.
  ASSERT_EQ(std::distance(fs::directory_iterator(d.cache), fs::directory_iterator{}), 1);

  SpriteLibrary again = SpriteLibrary::LoadDir(d.sprites.string(), d.cache.string());
  const Sprite* a = first.Find("Disc/Red");
  const Sprite* b = again.Find("Disc/Red");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->image.rgba, b->image.rgba);
  EXPECT_EQ(a->size, b->size);

  // a damaged cache file is not trusted: the sprite is drawn again
  for (auto& e : fs::directory_iterator(d.cache)) fs::resize_file(e.path(), 20);
  SpriteLibrary repaired = SpriteLibrary::LoadDir(d.sprites.string(), d.cache.string());
  EXPECT_EQ(repaired.Find("Disc/Red")->image.rgba, a->image.rgba);

  // an edited file is drawn anew, and its faults still surface
  d.Write(std::string(kDisc) + "  - {nonsense: {}}\n");
  EXPECT_THROW(SpriteLibrary::LoadDir(d.sprites.string(), d.cache.string()), ContentError);
}
