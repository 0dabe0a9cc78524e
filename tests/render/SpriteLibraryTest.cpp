/*
 * Checks how vector shapes and YAML sprite text become RGBA pictures, at three levels:
 * VectorCanvas alone, BandedDrawing against a whole drawing, and SpriteLibrary from text or a
 * folder. The drawing tests read single pixels back, with row 0 at the top while shape coordinates
 * have y pointing up. The tests of bad input expect a ContentError and compare its file, line and
 * part of its message, so moving text within a case or fixture changes the line it must name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/render/BandedDrawing.h"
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

// Loads one text as if it came from test.yaml in Folder/. A single sprite is then found as Folder/
// plus the stem, the entries of a sprites map as Folder/ plus their keys.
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
  // The rim lies 0.45 * 32 = 14.4 pixels from the centre at 16, so on this row it crosses pixel 1
  // (at 1.6) and pixel 30 (at 30.4).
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
  // The slanted edge is the line x + y = 0 in units; this pixel's middle is near (0.39, 0.39),
  // beyond it.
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
  // The corner arc has a radius of 0.25 * 40 = 10 pixels around (10, 10), and this pixel's middle
  // is about 13.4 pixels from there.
  EXPECT_EQ(PixelOf(plain, 0, 0).a, 0);  // cut corner
  EXPECT_EQ(PixelOf(plain, 20, 0).a, 255);
  // The ring needs a canvas of its own: on the first one the white rectangle would show through
  // the hole.
  VectorCanvas rc({1, 1}, 40);
  rc.Draw(ring);
  Image r = rc.Finish();
  EXPECT_EQ(PixelOf(r, 20, 20).a, 0);        // hole
  // This pixel begins 12 pixels from the centre, where the radius ends, so it is opaque only
  // because the band reaches outwards past the radius.
  EXPECT_EQ(PixelOf(r, 20 + 12, 20).a, 255);  // on the band (0.3 units = 12 px)
  EXPECT_EQ(PixelOf(r, 39, 20).a, 0);
}

// The canvas is also drawn from code: sizes and shapes far past the picture, or not finite,
// are clipped as floats before any cast to a pixel index.
TEST(VectorCanvas, HugeAndNonFiniteNumbersAreClippedBeforeTheyBecomePixels) {
  // Too long a side is cut to kMaxSide and one that is not a number becomes a single pixel, so
  // both canvases still get a valid size.
  EXPECT_EQ(VectorCanvas({1e30f, 1}, 32).Width(), VectorCanvas::kMaxSide);
  EXPECT_EQ(VectorCanvas({std::numeric_limits<float>::quiet_NaN(), 1}, 32).Width(), 1);
  VectorShape huge;
  huge.kind = VectorShape::Kind::Circle;
  huge.radius = 1e30f;
  huge.fill = Color{1, 1, 1, 1};
  VectorShape nan = huge;
  nan.radius = std::numeric_limits<float>::quiet_NaN();
  VectorShape far = huge;
  far.radius = 1;
  far.center = {-1e30f, 1e30f};
  VectorCanvas canvas({1, 1}, 8);
  canvas.Draw(nan);
  canvas.Draw(far);
  // Finish does not end the canvas: the same one takes huge afterwards, and the second Finish
  // shows it.
  EXPECT_EQ(PixelOf(canvas.Finish(), 4, 4).a, 0);
  canvas.Draw(huge);  // bigger than the picture: covers all of it
  Image img = canvas.Finish();
  for (auto [x, y] : {std::pair{0, 0}, {7, 0}, {4, 4}, {7, 7}}) EXPECT_EQ(PixelOf(img, x, y).a, 255) << x << "," << y;
}

// Large shapes of every kind, each with a fill and a half-clear outline.
std::vector<std::pair<const char*, VectorShape>> ReferenceShapes() {
  auto shape = [](VectorShape::Kind kind) {
    VectorShape s;
    s.kind = kind;
    s.fill = Color{1, 0, 0, 1};
    s.outline = Color{0, 0, 1, 0.5f};
    s.outlineWidth = 0.07f;
    return s;
  };
  std::vector<std::pair<const char*, VectorShape>> cases;
  VectorShape rect = shape(VectorShape::Kind::Rect);
  rect.size = {1.3f, 0.7f}, rect.rotation = 27, rect.radius = 0.1f, rect.center = {0.1f, -0.05f};
  cases.emplace_back("rotated rounded rect", rect);
  VectorShape ring = shape(VectorShape::Kind::Ring);
  ring.radius = 0.6f, ring.width = 0.3f;
  cases.emplace_back("ring", ring);
  VectorShape star = shape(VectorShape::Kind::Polygon);
  for (int i = 0; i < 10; ++i) {
    // Corners alternate between 0.9 and 0.3 units from the centre, a tenth of a turn (0.6283
    // radians) apart, which makes a five-pointed star.
    const float r = i % 2 ? 0.3f : 0.9f, t = static_cast<float>(i) * 0.6283f;
    star.points.push_back({r * std::cos(t), r * std::sin(t)});
  }
  cases.emplace_back("concave polygon", star);
  VectorShape crossed = shape(VectorShape::Kind::Polygon);
  crossed.points = {{-0.8f, -0.8f}, {0.8f, 0.7f}, {0.8f, -0.8f}, {-0.7f, 0.8f}};
  cases.emplace_back("self-crossing polygon", crossed);
  VectorShape zigzag = shape(VectorShape::Kind::Polyline);
  zigzag.points = {{-0.9f, -0.6f}, {-0.4f, 0.7f}, {0.0f, -0.5f}, {0.5f, 0.6f}, {0.85f, -0.7f}};
  zigzag.width = 0.16f;
  cases.emplace_back("open line", zigzag);
  // The list holds its own copy of the open line, so the variable can be reused; closing joins the
  // last point to the first.
  zigzag.closed = true;
  cases.emplace_back("closed line", zigzag);
  VectorShape dot = shape(VectorShape::Kind::Circle);
  // At 90 pixels per unit the radius is about 1.08 pixels. It is also less than the outline's
  // width of 0.07, so the circle is all outline and no fill.
  dot.radius = 0.012f, dot.center = {0.3f, 0.2f};  // smaller than a block
  cases.emplace_back("tiny circle", dot);

  return cases;
}

// Large shapes are drawn a block at a time where a block is clear of every edge; each pixel
// must still get exactly its sixteen samples' coverage. The fill and the outline differ in
// alpha, so the alpha alone tells which band each sample fell in.
TEST(VectorCanvas, BlocksDrawnWholeGiveEveryPixelItsOwnSamples) {
  const auto cases = ReferenceShapes();
  constexpr float kUnits = 2, kResolution = 90;
  for (const auto& [name, s] : cases) {
    VectorCanvas canvas({kUnits, kUnits}, kResolution);
    canvas.Draw(s);
    const Image img = canvas.Finish();
    const float pixel = kUnits / static_cast<float>(img.width);
    int wrong = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        float a = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) {
            // y is subtracted because row 0 is at the top. The first sample of pixel (0, 0) lies
            // an eighth of a pixel in from the top-left corner, near (-0.9986, 0.9986).
            const Vec2 at{-kUnits / 2 + (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4) * pixel,
                          kUnits / 2 - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4) * pixel};
            const float d = s.Distance(at);
            // Distance is negative inside the shape. A sample outside adds nothing, one within
            // outlineWidth of the edge adds the outline's alpha of 0.5, and a deeper one adds the
            // fill's 1.
            a += d > 0 ? 0.0f : d > -s.outlineWidth ? 0.5f : 1.0f;
          }
        // With all sixteen samples in the outline a is 8, and 8 / 16 * 255 = 127.5 rounds to 128.
        // The tolerance of one level below absorbs rounding but not a misjudged sample, which
        // shifts alpha by about 8 levels or more.
        const long want = std::lround(a / 16 * 255);
        wrong += std::abs(PixelOf(img, x, y).a - want) > 1;
      }
    EXPECT_EQ(wrong, 0) << name;
  }
}

// A big picture drawn a band of rows per frame must come out as the whole drawing does, byte
// for byte, however the bands fall across its shapes' blocks, and a band is never empty.
TEST(BandedDrawing, GivesThePictureAWholeDrawingGives) {
  auto drawing = std::make_shared<SpriteDrawing>();
  drawing->size = {2, 2};
  drawing->resolution = 90;
  for (const auto& [name, shape] : ReferenceShapes()) drawing->shapes.push_back(shape);
  const Image whole = drawing->Draw();
  // steps is the exact number of Step calls expected, or -1 where more than two is enough. A
  // budget of 0 must still finish one row per call, or the drawing would never advance.
  const struct { const char* what; uint64_t budget; int steps; } cases[] = {
      {"a row a step", 0, whole.height},
      {"a few rows a step", 20'000, -1},
      {"all at once", ~0ull, 1},
  };
  for (const auto& c : cases) {
    BandedDrawing banded(drawing);
    int steps = 0;
    // The budget is set back to the full amount before each further call, so no step starts with
    // what the last one left. The cap of 10,000 ends the loop if Step never returns true, and the
    // Done check then fails.
    for (uint64_t budget = c.budget; !banded.Step(budget) && steps < 10'000; budget = c.budget) ++steps;
    // The loop counts only calls that returned false, so the one that completed the picture is
    // added here: 179 + 1 for 180 rows.
    ++steps;
    EXPECT_TRUE(banded.Done()) << c.what;
    if (c.steps > 0) EXPECT_EQ(steps, c.steps) << c.what;
    else EXPECT_GT(steps, 2) << c.what;
    const Image got = banded.Finish();
    EXPECT_EQ(got.width, whole.width) << c.what;
    EXPECT_TRUE(got.rgba == whole.rgba) << c.what << ": the banded picture differs";
  }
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
  // The size follows from the grid: 3 columns / 4 pixels per unit = 0.75, and 2 rows / 4 = 0.5.
  EXPECT_FLOAT_EQ(s->size.x, 0.75f);
  EXPECT_FLOAT_EQ(s->size.y, 0.5f);
  EXPECT_EQ(s->pivot, Vec2(0, 1));
  Rgba r = PixelOf(s->image, 0, 0);
  // Red stays at 255 beside an alpha of 128 (0x80), so the picture's colours are not multiplied by
  // alpha.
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
  // At 8 pixels per unit the dot's radius is 1.6 pixels, and this pixel's farthest corner is about
  // 1.41 from the centre, so the dot covers it completely.
  EXPECT_EQ(PixelOf(dotted->image, 4, 4).r, 255);  // its own dot on top
  EXPECT_EQ(PixelOf(dotted->image, 0, 0).g, 255);  // the base beneath
  // Failed lookups do not throw: an unknown name gives -1 and an index past the end gives null.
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
    // The bare file name is passed as the source, because e.File() is compared with it and not
    // with the full path.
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

// Joins n copies with commas for use inside a YAML list; n below 2 still gives one copy.
std::string Repeat(const std::string& item, int n) {
  std::string r = item;
  for (int i = 1; i < n; ++i) r += ", " + item;
  return r;
}

// Numbers that would reach an integer cast or an allocation fail where they are written, and a
// small file cannot ask for gigabytes of pictures or hours of drawing through aliases.
TEST(SpriteLibrary, NumbersOutOfRangeAndOversizedPicturesFailAtTheirLine) {
  const std::string circle = "size: [1, 1]\nshapes:\n  - circle: {center: [0, 0],\n      radius: ";
  const std::string art = "pixels_per_unit: 4\nrows:\n  - \"..\"\n";
  const std::string whole = "{size: [16, 16], resolution: 128";  // 2048 x 2048 pixels, the most a picture has
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  // Aliases keep the texts small while the counts pass a limit: one anchor and 1024 aliases make
  // 1025 rows, and 64 polygons of 1024 points make 64 * 1025 = 65600 shapes and points. Sprite A
  // alone uses up the 4194304 pixels, so B's single pixel is too much and B's line is named. The
  // hundred full-size rectangles break no size or count limit, but would cover 100 * 4194304
  // pixels.
  const Case cases[] = {
      {circle + ".nan}\n", 4, "found '.nan'"},
      {circle + ".inf}\n", 4, "found '.inf'"},
      {circle + "1e30}\n", 4, "found '1e30'"},
      {circle + "2147483648}\n", 4, "radius must be from -1000 to 1000, found '2147483648'"},
      {"size: [1, 1]\nshapes:\n  - polygon:\n      points: [[0, 0], [1e30, 0], [0, 1]]\n", 4, "found '1e30'"},
      {"size: [1, 1]\nshapes:\n  - rect: {size: [1, 1],\n      outline: \"#ffffff\", outline_width: -.inf}\n", 4,
       "found '-.inf'"},
      {"size: [1, 1]\nshapes:\n  - polyline: {width: 0.1, points: [" + Repeat("[0, 0]", 1025) + "]}\n", 3,
       "at most 1024 points"},
      {"size: [1,\n  2147483648]\n", 2, "size must be from -1000 to 1000"},
      {"size: [1, 1]\nresolution: 2147483647\n", 2, "resolution must be from 1 to 4096"},
      {"size: [10, 1]\nresolution: 4096\n", 2, "40960 pixels across, at most 2048"},
      {"size: [1, 1]\nresolution: .nan\n", 2, "found '.nan'"},
      {"pixels_per_unit: .inf\nrows: [\"#\"]\npalette: {\"#\": \"#ffffff\"}\n", 1, "found '.inf'"},
      {"pixels_per_unit: 0.001\nrows: [\".\"]\n", 1, "pixels_per_unit must be from 1 to 4096"},
      {art + "  - \"" + std::string(1025, '.') + "\"\n", 4, "at most 1024 characters"},
      {"pixels_per_unit: 4\nrows: [&r \"..\", " + Repeat("*r", 1024) + "]\n", 2, "at most 1024 rows, found 1025"},
      {"pixels_per_unit: 4\npalette:\n  r: [1, 1,\n    2]\nrows: [r]\n", 4, "colour values go from 0 to 1"},
      {"size: [1, 1]\nshapes: [&s {circle: {radius: 0.1, fill: \"#ffffff\"}}, " + Repeat("*s", 4096) + "]\n", 2,
       "at most 4096 shapes"},
      {"sprites:\n  A: " + whole + "}\n  B: {size: [1, 1], resolution: 1}\n", 3, "more than 4194304 pixels"},
      {"size: [1, 1]\nresolution: 1\nshapes: [&p {polygon: {fill: \"#ffffff\", points: [" + Repeat("[0, 0]", 1024) + "]}}, " +
           Repeat("*p", 63) + "]\n",
       1, "more than 65536 shapes and points"},
      {"sprites:\n  A: " + whole + ",\n    shapes: [&r {rect: {size: [16, 16], fill: \"#ffffff\"}}, " +
           Repeat("*r", 99) + "]}\n",
       2, "take too long to draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 200));
    try {
      FromText(c.text);
      // ADD_FAILURE records the miss and carries on, where FAIL would return and skip the
      // remaining cases.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "test.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
