#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ContentError.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteIndex.h"
#include "engine/render/SpritePack.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
const char* kDisc = R"(size: [0.5, 0.5]
resolution: 64
pivot: [0.5, 0.25]
shapes:
  - circle: {center: [0, 0], radius: 0.2, fill: "#ff0000"}
)";
const char* kPixels = R"(palette: {x: "#00ff00"}
pixels_per_unit: 8
rows:
  - "x.x"
  - ".x."
)";

struct Dirs {
  fs::path root = fs::temp_directory_path() / ("dd-spritepack-" + std::to_string(getpid()));
  fs::path sprites = root / "Sprites", pack = root / "pictures";
  Dirs() {
    fs::remove_all(root);
    fs::create_directories(sprites / "Disc");
    Write("Disc/Red.yaml", kDisc);
    Write("Dots.yaml", kPixels);
  }
  ~Dirs() { fs::remove_all(root); }
  void Write(const std::string& file, const std::string& text) { std::ofstream(sprites / file) << text; }
  SpriteLibrary Load() const { return SpriteLibrary::LoadDir(sprites.string(), pack.string()); }
  SpritePack::BakeCount Bake() const { return SpritePack(pack.string()).Bake(sprites.string(), 2); }
  std::vector<fs::path> PackFiles() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(pack))
      if (e.path().extension() == SpritePack::kExtension) out.push_back(e.path());
    return out;
  }
};

void ExpectSamePictures(const SpriteLibrary& drawn, const SpriteLibrary& baked) {
  ASSERT_EQ(drawn.Names(), baked.Names());
  for (int id = 0; id < drawn.Count(); ++id) {
    SCOPED_TRACE(drawn.Get(id)->name);
    EXPECT_EQ(drawn.Get(id)->size, baked.Get(id)->size);
    EXPECT_EQ(drawn.Get(id)->pivot, baked.Get(id)->pivot);
    EXPECT_EQ(drawn.Get(id)->pixelArt, baked.Get(id)->pixelArt);
    const Image a = drawn.Pixels(id), b = baked.Pixels(id);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.rgba, b.rgba);
  }
}
}  // namespace

// What the build bakes is what drawing at load would give, and a baked sprite holds no pixels
// until they are asked for.
TEST(SpritePack, BakedPicturesMatchDrawnOnesAndStayOnDiskUntilAsked) {
  Dirs d;
  const SpriteLibrary drawn = SpriteLibrary::LoadDir(d.sprites.string());
  EXPECT_EQ(d.Bake().drawn, 2);
  const SpriteLibrary baked = d.Load();
  ExpectSamePictures(drawn, baked);
  for (int id = 0; id < baked.Count(); ++id) EXPECT_TRUE(baked.Get(id)->image.rgba.empty());

  const auto again = d.Bake();  // nothing changed: nothing is drawn twice
  EXPECT_EQ(again.drawn, 0);
  EXPECT_EQ(again.kept, 2);
}

// An edited file has no match: it is drawn at load (its faults still surface), and the next bake
// replaces its old pictures. A damaged baked file is never trusted.
TEST(SpritePack, EditedOrDamagedFilesAreDrawnAgain) {
  Dirs d;
  d.Bake();
  d.Write("Disc/Red.yaml", std::string(kDisc) + "  - circle: {center: [0.1, 0], radius: 0.1, fill: \"#0000ff\"}\n");
  const SpriteLibrary edited = d.Load();
  EXPECT_FALSE(edited.Find("Disc/Red")->image.rgba.empty()) << "drawn at load, not read from the old bake";
  ExpectSamePictures(SpriteLibrary::LoadDir(d.sprites.string()), edited);
  const auto rebaked = d.Bake();
  EXPECT_EQ(rebaked.drawn, 1);
  EXPECT_EQ(rebaked.removed, 1);
  EXPECT_EQ(d.PackFiles().size(), 2u);

  for (const auto& f : d.PackFiles()) fs::resize_file(f, fs::file_size(f) - 1);
  ExpectSamePictures(SpriteLibrary::LoadDir(d.sprites.string()), d.Load());
  EXPECT_EQ(d.Bake().drawn, 2);

  d.Write("Disc/Red.yaml", std::string(kDisc) + "  - {nonsense: {}}\n");
  EXPECT_THROW(d.Load(), ContentError);
  EXPECT_THROW(d.Bake(), ContentError);
}

// Where pictures wait to be drawn until first wanted, a load keeps only their shapes, and what
// each draws later is what drawing at load gives, a variant on its base included. A faulty
// file still fails the load itself.
TEST(SpritePack, PicturesDrawnWhenWantedMatchThoseDrawnAtLoad) {
  Dirs d;
  d.Write("Disc/Variants.yaml", R"(sprites:
  Plain: {size: [0.4, 0.2], resolution: 50, shapes: [{rect: {size: [0.3, 0.1], fill: "#336699"}}]}
  Ringed:
    base: Plain
    shapes: [{ring: {radius: 0.08, width: 0.02, fill: "#ffcc00"}}]
)");
  const auto later = SpriteLibrary::LoadDir(d.sprites.string(), "", SpriteLibrary::Drawing::WhenWanted);
  for (int id = 0; id < later.Count(); ++id) {
    if (!later.Get(id)->pixelArt) {
      EXPECT_TRUE(later.Get(id)->image.rgba.empty()) << later.Get(id)->name;
    }
  }
  ExpectSamePictures(later, SpriteLibrary::LoadDir(d.sprites.string()));
  EXPECT_NE(later.Pixels(later.Id("Disc/Ringed")).rgba, later.Pixels(later.Id("Disc/Plain")).rgba);

  d.Write("Disc/Red.yaml", std::string(kDisc) + "  - {nonsense: {}}\n");
  EXPECT_THROW(SpriteLibrary::LoadDir(d.sprites.string(), "", SpriteLibrary::Drawing::WhenWanted), ContentError);
}

// A build that ships only the pack's index lays sprites out from it and parses a file when one
// of its pictures is first wanted, giving the same pictures. A file is taken on the index's
// word: one listed there is not parsed at load, and if it then fails, its pictures come back
// empty. A damaged index is not trusted: every file is parsed at load again.
TEST(SpritePack, AnIndexedFileIsParsedOnlyWhenItsPicturesAreWanted) {
  Dirs d;
  d.Bake();
  for (const auto& f : d.PackFiles()) fs::remove(f);
  auto lazily = [&] {
    return SpriteLibrary::LoadDir(d.sprites.string(), d.pack.string(), SpriteLibrary::Drawing::WhenWanted);
  };
  ExpectSamePictures(lazily(), SpriteLibrary::LoadDir(d.sprites.string()));
  const SpriteLibrary waiting = lazily();
  const int red = waiting.Id("Disc/Red");
  EXPECT_GT(waiting.Pending(red).unparsedText, 0u);
  waiting.ReadAhead(red);  // parsed, not drawn yet
  EXPECT_TRUE(waiting.Pending(red).pending);
  EXPECT_EQ(waiting.Pending(red).unparsedText, 0u);

  const std::string broken = "size: [1, 1]\nshapes: [{nonsense: {}}]\n";
  d.Write("Broken.yaml", broken);
  SpriteIndex::Entries listed;
  PackedSprite vouched;
  vouched.sprite.name = "Broken";
  vouched.sprite.size = {1, 1};
  vouched.pixels.width = vouched.pixels.height = 128;
  listed[SpritePack::Hash("Broken\n" + broken)] = {vouched};
  ASSERT_TRUE(SpriteIndex::Write((d.pack / SpriteIndex::kFileName).string(), listed));
  const SpriteLibrary trusting = lazily();
  ASSERT_NE(trusting.Find("Broken"), nullptr);
  EXPECT_EQ(trusting.Find("Broken")->size, (Vec2{1, 1}));
  EXPECT_EQ(trusting.Pixels(trusting.Id("Broken")).width, 0);
  EXPECT_GT(trusting.Pixels(trusting.Id("Disc/Red")).width, 0) << "files not in the index are parsed at load";

  fs::resize_file(d.pack / SpriteIndex::kFileName, fs::file_size(d.pack / SpriteIndex::kFileName) - 1);
  EXPECT_THROW(lazily(), ContentError);
}

// Pixels whose baked file went after the load come back empty rather than as garbage.
TEST(SpritePack, PixelsOfAVanishedFileAreEmpty) {
  Dirs d;
  d.Bake();
  const SpriteLibrary baked = d.Load();
  fs::remove_all(d.pack);
  EXPECT_EQ(baked.Pixels(baked.Id("Dots")).width, 0);
  EXPECT_EQ(baked.Pixels(-1).width, 0);
}
