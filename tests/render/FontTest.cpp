/*
 * Checks bitmap fonts from YAML to placed glyphs: parsing, pixels in the atlas, lookup of
 * characters, and the lines and positions LayoutText works out. Most tests use a tiny font written
 * in the code, small enough to work out the expected numbers by hand, while one loads the default
 * font from the content directory. Bad input must end in a ContentError that tells where the fault
 * is.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Of the four rows in a cell, three stand above the baseline and one below. Neither glyph states
// an advance, so it comes from the row length: 3 for A, 1 for i. The layout tests count on these
// numbers, so a change here shifts their expected positions.
const char* kTinyFont = R"(cell: [3, 4]
baseline: 3
spacing: 1
line_gap: 2
space: 2
glyphs:
  A: ["###", "#.#", "###", "..."]
  i: ["#", ".", "#", "."]
)";

// The file name only labels errors; the font comes from the string.
BitmapFont Tiny() { return BitmapFont::Parse(kTinyFont, "tiny.yaml"); }

TEST(BitmapFont, DefaultFontHasEveryCharacterTheGameWrites) {
  BitmapFont f = BitmapFont::LoadFile(std::string(DD_CONTENT_DIR_TEST) + "/Fonts/Default.yaml");
  std::string wanted = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'\"-+/()%&#*=<>_@";
  for (unsigned char c : wanted) EXPECT_TRUE(f.Has(c)) << c;
  // figures share one width so that scores do not jump as they count
  for (unsigned char c = '0'; c <= '9'; ++c) EXPECT_EQ(f.Find(c).advance, f.Find('0').advance) << c;
}

TEST(BitmapFont, GlyphPixelsLandInTheAtlasAndMissingCharactersGetTheBox) {
  BitmapFont f = Tiny();
  const auto& a = f.Find('A');
  EXPECT_EQ(a.width, 3);
  // The offsets are column and row within the glyph, and [3] is the alpha byte. Column 1 of row 1
  // is the '.' in "#.#", while column 1 of row 0 is a '#'.
  EXPECT_EQ(f.Atlas().At(a.x + 1, a.y + 1)[3], 0);    // the hole of the A
  EXPECT_EQ(f.Atlas().At(a.x + 1, a.y + 0)[3], 255);
  // The font's spacing of 1 is not part of the advance; the layout adds it between glyphs.
  EXPECT_EQ(f.Find('i').advance, 1);
  BitmapFont wide = BitmapFont::Parse("cell: [3, 2]\nglyphs:\n  A: {rows: [\"#\", \"#\"], advance: 3}\n", "w.yaml");
  EXPECT_EQ(wide.Find('A').advance, 3);  // the map form keeps its advance
  EXPECT_EQ(wide.Find('A').width, 1);
  EXPECT_FALSE(f.Has('Z'));
  const auto& box = f.Find('Z');
  EXPECT_GT(box.width, 0);
  EXPECT_EQ(f.Atlas().At(box.x, box.y)[3], 255);
  // a string of unknown and multi-byte characters lays out one box each, no crash
  TextBlock b = LayoutText(f, "Z\xc3\xa9", 0.3f, TextLabel::Align::Left, TextLabel::VAlign::Top, {4, 1}, false);
  // The two bytes after Z are one UTF-8 character, so they share a box. Counting bytes would give
  // 3 glyphs.
  EXPECT_EQ(b.glyphs.size(), 2u);
}

TEST(BitmapFont, BadFontsNameTheLine) {
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"cell: [3, 2]\nglyphs:\n  A: [\"###\", \"##\"]\n", 3, "differ in length"},
      {"cell: [3, 2]\nglyphs:\n  A: [\"###\"]\n", 3, "1 rows"},
      {"cell: [3, 2]\nglyphs:\n  AB: [\"###\", \"###\"]\n", 3, "one character"},
      {"cell: [3, 2]\nglyphs:\n  A: [\"#x#\", \"###\"]\n", 3, "found 'x'"},
      {"cell: [3, 2]\ncolour: 1\nglyphs: {}\n", 2, "unknown key"},
      // sizes feed the atlas allocation and its loops: held to what a pixel font could use
      {"cell: [3,\n  2147483647]\nglyphs: {}\n", 2, "cell height must be from 1 to 64, found '2147483647'"},
      {"cell: [65, 9]\nglyphs: {}\n", 1, "cell width must be from 1 to 64"},
      {"cell: [3, 2]\nglyphs: {}\nspacing: .nan\n", 3, "expected an integer, found '.nan'"},
      {"cell: [3, 2]\nglyphs: {}\nline_gap: 1e30\n", 3, "expected an integer, found '1e30'"},
      {"cell: [3, 2]\nspace: 2147483647\nglyphs: {}\n", 2, "space must be from 0 to 128"},
      {"cell: [3, 2]\nglyphs:\n  A: {rows: [\"#\", \"#\"], advance: -1}\n", 3, "advance must be from 0 to 128"},
  };
  for (const auto& c : cases) {
    try {
      BitmapFont::Parse(c.text, "f.yaml");
      // Reached only when Parse accepts the bad text. It does not throw, so the remaining cases
      // still run.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(BitmapFont, APipeUnderAFontNameIsAnErrorNotAWait) {
  // The process id keeps test runs at the same time from sharing a pipe.
  const std::string pipe =
      (std::filesystem::temp_directory_path() / ("dd-font-pipe-" + std::to_string(getpid()) + ".yaml")).string();
  // Opening a pipe to read normally blocks until something opens it to write, and nothing here
  // does. LoadFile must therefore turn it down before such an open, or the test would hang.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  try {
    BitmapFont::LoadFile(pipe);
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), pipe);
    EXPECT_NE(std::string(e.what()).find("not a file"), std::string::npos) << e.what();
  }
  // Failed EXPECT checks do not leave the test, so the pipe is removed after them too.
  unlink(pipe.c_str());
}

TEST(TextLayout, AlignmentPlacesLinesAgainstTheRectangle) {
  BitmapFont f = Tiny();
  const float unit = 0.1f;  // Size 0.3 over a baseline of 3 rows
  const Vec2 rect{4, 2};
  // "AA" is 3 + 1 + 3 = 7 pixels wide
  struct Case {
    TextLabel::Align align;
    TextLabel::VAlign valign;
    float left, top;
  };
  // The expected top is that of the first glyph's cell. Middle centres only the 3 rows above the
  // baseline, 0.3 high, so the top is at 0.15. Bottom rests the whole cell of 4 rows on the lower
  // edge at -1, which puts the top at -0.6.
  const Case cases[] = {
      {TextLabel::Align::Left, TextLabel::VAlign::Top, -2.0f, 1.0f},
      {TextLabel::Align::Right, TextLabel::VAlign::Top, 2.0f - 0.7f, 1.0f},
      {TextLabel::Align::Center, TextLabel::VAlign::Middle, -0.35f, 0.15f},  // capitals centred on 0
      {TextLabel::Align::Center, TextLabel::VAlign::Bottom, -0.35f, -1.0f + 0.4f},
  };
  for (const auto& c : cases) {
    TextBlock b = LayoutText(f, "AA", 0.3f, c.align, c.valign, rect, false);
    ASSERT_EQ(b.glyphs.size(), 2u);
    EXPECT_NEAR(b.unit, unit, 1e-6);
    EXPECT_NEAR(b.glyphs[0].lo.x, c.left, 1e-5) << int(c.align) << int(c.valign);
    EXPECT_NEAR(b.glyphs[0].hi.y, c.top, 1e-5) << int(c.align) << int(c.valign);
    // An advance of 3 and a spacing of 1 make 4 pixels of 0.1.
    EXPECT_NEAR(b.glyphs[1].lo.x - b.glyphs[0].lo.x, 0.4f, 1e-5);
  }
}

TEST(TextLayout, NewLinesTabsAndWrapping) {
  BitmapFont f = Tiny();
  TextBlock b = LayoutText(f, "A\nA", 0.3f, TextLabel::Align::Left, TextLabel::VAlign::Top, {4, 2}, false);
  ASSERT_EQ(b.glyphs.size(), 2u);
  EXPECT_NEAR(b.glyphs[0].hi.y - b.glyphs[1].hi.y, 0.6f, 1e-5);  // cell 4 + gap 2 pixels
  EXPECT_FLOAT_EQ(b.glyphs[0].lo.x, b.glyphs[1].lo.x);
  // a tab stop every 4 spaces of (2 + 1) pixels: "A" then tab lands at pixel 12
  TextBlock t = LayoutText(f, "A\tA", 0.3f, TextLabel::Align::Left, TextLabel::VAlign::Top, {4, 2}, false);
  ASSERT_EQ(t.glyphs.size(), 2u);
  EXPECT_NEAR(t.glyphs[1].lo.x - t.glyphs[0].lo.x, 1.2f, 1e-5);
  // wrapping at 1.0 unit = 10 pixels: "AA AA" (15 pixels) breaks at the space
  TextBlock w = LayoutText(f, "AA AA", 0.3f, TextLabel::Align::Left, TextLabel::VAlign::Top, {1.0f, 2}, true);
  ASSERT_EQ(w.lines.size(), 2u);
  // One "AA" is 7 pixels and fits into 10, but a second does not. The space at the break belongs
  // to neither line.
  EXPECT_EQ(w.lines[0], "AA");
  EXPECT_EQ(w.lines[1], "AA");
  // A size of zero yields no glyphs at all, not glyphs without extent.
  TextBlock none = LayoutText(f, "AA", 0, TextLabel::Align::Left, TextLabel::VAlign::Top, {4, 2}, false);
  EXPECT_TRUE(none.glyphs.empty());
}

}  // namespace
