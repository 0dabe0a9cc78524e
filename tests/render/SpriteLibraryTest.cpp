#include <gtest/gtest.h>

#include <string>

#include "engine/core/ContentError.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VectorCanvas.h"

using namespace engine;

namespace {

struct Rgba {
  int r, g, b, a;
};
Rgba PixelOf(const Image& img, int x, int y) {
  const uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

SpriteLibrary FromText(const std::string& yaml, const std::string& stem = "Test") {
  SpriteLibrary lib;
  lib.LoadText(yaml, "test.yaml", "Folder/", stem);
  return lib;
}

TEST(VectorCanvas, FilledCircleCoversItsCentreNotTheCornersAndSoftensTheEdge) {
  VectorShape c;
  c.kind = VectorShape::Kind::Circle;
  c.radius = 0.45f;  // an edge that falls inside pixels
  c.fill = Color{1, 0, 0, 1};
  VectorCanvas canvas({1, 1}, 32);
  canvas.Draw(c);
  Image img = canvas.Finish();
  ASSERT_EQ(img.width, 32);
  Rgba centre = PixelOf(img, 16, 16);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(PixelOf(img, x, y).a, 0) << x << "," << y;
  // anti-aliasing: somewhere along the rim alpha is partial
  int partial = 0;
  for (int x = 0; x < 32; ++x) {
    int a = PixelOf(img, x, 16).a;
    partial += a > 0 && a < 255;
  }
  EXPECT_GE(partial, 1);
}

TEST(VectorCanvas, PolygonFillsInsideOnlyAndOutlineLiesInsideTheEdge) {
  // right triangle filling the lower-left half of the canvas
  VectorShape tri;
  tri.kind = VectorShape::Kind::Polygon;
  tri.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
  tri.fill = Color{0, 1, 0, 1};
  tri.outline = Color{0, 0, 1, 1};
  tri.outlineWidth = 0.125f;  // 4 pixels at 32 px per unit
  VectorCanvas canvas({1, 1}, 32);
  canvas.Draw(tri);
  Image img = canvas.Finish();
  EXPECT_EQ(PixelOf(img, 28, 3).a, 0);  // upper right: outside
  Rgba inner = PixelOf(img, 8, 24);     // well inside
  EXPECT_EQ(inner.g, 255);
  EXPECT_EQ(inner.b, 0);
  Rgba edge = PixelOf(img, 1, 16);      // one pixel inside the left edge: outline
  EXPECT_EQ(edge.b, 255);
  EXPECT_EQ(edge.a, 255);
  EXPECT_EQ(PixelOf(img, 8, 30).b, 255);  // along the bottom edge
}

TEST(VectorCanvas, RoundedCornersAndRingsLeaveTheirHolesClear) {
  VectorShape rr;
  rr.kind = VectorShape::Kind::Rect;
  rr.size = {1, 1};
  rr.radius = 0.25f;
  rr.fill = Color{1, 1, 1, 1};
  VectorShape ring;
  ring.kind = VectorShape::Kind::Ring;
  ring.radius = 0.3f;
  ring.width = 0.1f;
  ring.fill = Color{1, 0, 0, 1};
  VectorCanvas canvas({1, 1}, 40);
  canvas.Draw(rr);
  Image plain = canvas.Finish();
  EXPECT_EQ(PixelOf(plain, 0, 0).a, 0);  // cut corner
  EXPECT_EQ(PixelOf(plain, 20, 0).a, 255);
  VectorCanvas rc({1, 1}, 40);
  rc.Draw(ring);
  Image r = rc.Finish();
  EXPECT_EQ(PixelOf(r, 20, 20).a, 0);        // hole
  EXPECT_EQ(PixelOf(r, 20 + 12, 20).a, 255);  // on the band (0.3 units = 12 px)
  EXPECT_EQ(PixelOf(r, 39, 20).a, 0);
}

TEST(SpriteLibrary, PixelArtMapsThePaletteRowByRowWithTransparentDots) {
  auto lib = FromText(R"(
pixels_per_unit: 4
pivot: [0, 1]
palette: {r: "#ff000080", b: "#0000ff"}
rows: ["rb.", ".br"]
)");
  const Sprite* s = lib.Find("Folder/Test");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->pixelArt);
  EXPECT_FLOAT_EQ(s->size.x, 0.75f);
  EXPECT_FLOAT_EQ(s->size.y, 0.5f);
  EXPECT_EQ(s->pivot, Vec2(0, 1));
  Rgba r = PixelOf(s->image, 0, 0);
  EXPECT_EQ(r.r, 255);
  EXPECT_EQ(r.a, 128);
  EXPECT_EQ(PixelOf(s->image, 1, 0).b, 255);
  EXPECT_EQ(PixelOf(s->image, 2, 0).a, 0);
  EXPECT_EQ(PixelOf(s->image, 2, 1).r, 255);
}

TEST(SpriteLibrary, SeveralSpritesInOneFileAndBaseVariants) {
  auto lib = FromText(R"(
sprites:
  Plain: {size: [1, 1], resolution: 8, shapes: [{rect: {size: [1, 1], fill: "#00ff00"}}]}
  Dotted:
    base: Plain
    shapes: [{circle: {radius: 0.2, fill: "#ff0000"}}]
)");
  ASSERT_EQ(lib.Count(), 2);
  const Sprite* plain = lib.Find("Folder/Plain");
  const Sprite* dotted = lib.Find("Folder/Dotted");
  ASSERT_TRUE(plain && dotted);
  EXPECT_EQ(dotted->size, plain->size);
  EXPECT_EQ(PixelOf(plain->image, 4, 4).g, 255);
  EXPECT_EQ(PixelOf(dotted->image, 4, 4).r, 255);  // its own dot on top
  EXPECT_EQ(PixelOf(dotted->image, 0, 0).g, 255);  // the base beneath
  EXPECT_EQ(lib.Id("Folder/Missing"), -1);
  EXPECT_EQ(lib.Get(5), nullptr);
}

TEST(SpriteLibrary, LoadsTheContentFolderByPathName) {
  auto lib = SpriteLibrary::LoadDir(std::string(DD_CONTENT_DIR_TEST) + "/Sprites");
  for (const char* name : {"Samples/Quadrants", "Samples/Checker", "Samples/Shapes", "Samples/ShapesLit"})
    EXPECT_GE(lib.Id(name), 0) << name;
  EXPECT_EQ(SpriteLibrary::LoadDir("/no/such/folder").Count(), 0);
}

struct BadCase {
  const char* file;
  int line;
  const char* says;
};

class BadSpriteFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSpriteFiles, FailWithTheFileAndLine) {
  const BadCase& c = GetParam();
  std::string dir = std::string(DD_TEST_FIXTURES) + "/render/bad/";
  try {
    SpriteLibrary lib;
    std::string text;
    {
      FILE* f = std::fopen((dir + c.file).c_str(), "rb");
      ASSERT_NE(f, nullptr) << c.file;
      char buf[4096];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
      std::fclose(f);
    }
    lib.LoadText(text, c.file, "", "Bad");
    FAIL() << c.file << " loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), c.file);
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadSpriteFiles,
                         ::testing::Values(BadCase{"unknown_shape.yaml", 4, "unknown shape 'star'"},
                                           BadCase{"bad_colour.yaml", 4, "colour"},
                                           BadCase{"row_lengths.yaml", 6, "3 characters long"},
                                           BadCase{"palette_char.yaml", 5, "'x' is not in the palette"},
                                           BadCase{"missing_size.yaml", 2, "needs a size"},
                                           BadCase{"few_points.yaml", 4, "at least 3 points"},
                                           BadCase{"unknown_base.yaml", 3, "unknown base 'Three'"},
                                           BadCase{"bad_yaml.yaml", 4, ""}));

}  // namespace
