#include "engine/render/WindowIcon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/SpritePack.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const char* kIcon = R"(sprites:
  Icon4: {size: [1, 1], resolution: 4, shapes: [{rect: {size: [1, 1], fill: "#ff0000"}}]}
)";

struct Dirs {
  fs::path root = fs::temp_directory_path() / ("dd-windowicon-" + std::to_string(getpid()));
  fs::path sprites = root / "Sprites", pack = root / "pictures";
  Dirs() {
    fs::remove_all(root);
    fs::create_directories(sprites / "App");
    fs::create_directories(pack);
    std::ofstream(sprites / "App/Icon.yaml") << kIcon;
  }
  ~Dirs() { fs::remove_all(root); }
  Image Icon(const std::string& sprite = "App/Icon4") const {
    return IconPicture(sprites.string(), "App/Icon.yaml", sprite, pack.string());
  }
};

uint8_t BlueOf(const Image& img) { return img.rgba.empty() ? 0 : img.At(0, 0)[2]; }

}  // namespace

// The window opens before the library loads, so the icon is read on its own: it must find the
// same baked file the library would, and must not trust one made from other text.
TEST(WindowIcon, TakesTheBuildsPictureWhileItMatchesTheFile) {
  Dirs d;
  const Image drawn = d.Icon();
  ASSERT_EQ(drawn.width, 4);
  EXPECT_EQ(drawn.At(0, 0)[0], 255);

  // a baked picture told apart from the drawing by its colour, under the key the build uses
  const auto files = SpriteLibrary::ListDir(d.sprites.string());
  ASSERT_EQ(files.size(), 1u);
  Sprite baked{"App/Icon4", {1, 1}, {0.5f, 0.5f}, false, Image(4, 4)};
  for (size_t i = 0; i < baked.image.rgba.size(); i += 4) baked.image.rgba[i + 2] = baked.image.rgba[i + 3] = 255;
  ASSERT_TRUE(SpritePack(d.pack.string()).Write(files[0].key, {baked}));
  EXPECT_EQ(BlueOf(d.Icon()), 255);

  std::ofstream(d.sprites / "App/Icon.yaml") << kIcon << "# edited\n";
  EXPECT_EQ(BlueOf(d.Icon()), 0) << "a picture baked from older text was used";
  EXPECT_EQ(d.Icon().width, 4);
}

TEST(WindowIcon, NoIconRatherThanAStopWhenItCannotBeHad) {
  Dirs d;
  EXPECT_EQ(d.Icon("App/Missing").width, 0);
  std::ofstream(d.sprites / "App/Icon.yaml") << "sprites: {Icon4: {size: [1, 1], shapes: [{blob: {}}]}}\n";
  EXPECT_EQ(d.Icon().width, 0);
  fs::remove(d.sprites / "App/Icon.yaml");
  EXPECT_EQ(d.Icon().width, 0);
}
