/*
 * Reads a font from YAML text and packs its glyphs into one atlas picture. LoadFile fetches the
 * text and hands it to Parse, which checks the settings first, then collects the glyphs' rows, and
 * paints last, because the atlas can be sized only once the glyphs are counted. Lookups afterwards
 * go by byte through Find, which falls back to the box painted in slot 0.
 */
#include "engine/render/BitmapFont.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/ComponentRegistry.h"

namespace engine {

namespace {
constexpr int kAtlasColumns = 16;

// One glyph as read, held back until the number of slots is known.
struct GlyphRows {
  unsigned char ch;
  std::vector<std::string> rows;
  int advance;
};

// Pixel fonts are a few pixels to a few dozen across; the atlas grows with the square of the
// cell, so the cell is held to what a real font could use.
constexpr int kMaxCell = 64;
constexpr int kMaxGap = 2 * kMaxCell;  // spacing, line gap and advances

int ReadInt(const YAML::Node& n, const LoadContext& ctx, int least, int most, const char* what) {
  return fields::Bounded(n, ctx, what, least, most);
}
}  // namespace

BitmapFont BitmapFont::LoadFile(const std::string& path) {
  // a pipe or device under a font's name would block the read for ever
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw ContentError(path, 0, ec ? "cannot look up the font: " + ec.message() : "the font is not a file");
  std::ifstream in(path);
  if (!in) throw ContentError(path, 0, "cannot read the font");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

BitmapFont BitmapFont::Parse(const std::string& yamlText, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  YAML::Node root;
  try {
    root = YAML::Load(yamlText);
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e);
  }
  if (!root.IsMap()) ctx.Fail(root, "a font is a map with cell, baseline and glyphs");
  // Keys are checked against this list so that a misspelt optional one fails instead of quietly
  // leaving its default in force.
  static const std::set<std::string> keys{"cell", "baseline", "spacing", "line_gap", "space", "glyphs"};
  for (const auto& kv : root)
    if (!keys.count(kv.first.Scalar())) ctx.Fail(kv.first, "unknown key '" + kv.first.Scalar() + "' of a font");

  BitmapFont f;
  if (!root["cell"] || !root["glyphs"]) ctx.Fail(root, "a font needs cell [w, h] and glyphs");
  const YAML::Node cell = root["cell"];
  if (!cell.IsSequence() || cell.size() != 2) ctx.Fail(cell, "cell must be [width, height]");
  // The cell is read before everything else: the baseline, the default space and the glyph rows
  // are all measured against it.
  f.cellW_ = ReadInt(cell[0], ctx, 1, kMaxCell, "cell width");
  f.cellH_ = ReadInt(cell[1], ctx, 1, kMaxCell, "cell height");
  // With no baseline given, the cell's full height serves, so the check after it can fail only for
  // a baseline the font states.
  f.baseline_ = f.cellH_;
  if (root["baseline"]) f.baseline_ = ReadInt(root["baseline"], ctx, 1, kMaxCell, "baseline");
  if (f.baseline_ > f.cellH_) ctx.Fail(root["baseline"], "baseline is below the cell");
  if (root["spacing"]) f.spacing_ = ReadInt(root["spacing"], ctx, 0, kMaxGap, "spacing");
  if (root["line_gap"]) f.lineGap_ = ReadInt(root["line_gap"], ctx, 0, kMaxGap, "line_gap");
  f.spaceAdvance_ = f.cellW_;
  if (root["space"]) f.spaceAdvance_ = ReadInt(root["space"], ctx, 0, kMaxGap, "space");

  const YAML::Node glyphs = root["glyphs"];
  if (!glyphs.IsMap()) ctx.Fail(glyphs, "glyphs must be a map of character: rows");
  std::vector<GlyphRows> list;
  std::set<unsigned char> seen;
  for (const auto& kv : glyphs) {
    const std::string key = kv.first.Scalar();
    // The length is in bytes, so a character that UTF-8 writes in several bytes is refused;
    // glyphs_ has one entry per byte value.
    if (key.size() != 1) ctx.Fail(kv.first, "glyph key '" + key + "' must be one character");
    unsigned char ch = static_cast<unsigned char>(key[0]);
    if (!seen.insert(ch).second) ctx.Fail(kv.first, "glyph '" + key + "' is given twice");
    const YAML::Node glyph = kv.second;
    // -1 means not given, since 0 is an advance a font may ask for; the row width replaces it once
    // the rows are read.
    int advance = -1;
    if (glyph.IsMap()) {
      for (const auto& g : glyph)
        if (g.first.Scalar() != "rows" && g.first.Scalar() != "advance")
          ctx.Fail(g.first, "unknown key '" + g.first.Scalar() + "' of a glyph");
      if (!glyph["rows"]) ctx.Fail(glyph, "glyph '" + key + "' needs rows");
      if (glyph["advance"]) advance = ReadInt(glyph["advance"], ctx, 0, kMaxGap, "advance");
    }
    // a handle of its own: assigning one Node to another rewrites the node it shared
    const YAML::Node rowsNode = glyph.IsMap() ? glyph["rows"] : glyph;
    if (!rowsNode.IsSequence()) ctx.Fail(rowsNode, "glyph '" + key + "' must be a list of rows");
    // The cell is at least 1 high, so passing this also means there is a first row to take the
    // glyph's width from.
    if (static_cast<int>(rowsNode.size()) != f.cellH_)
      ctx.Fail(rowsNode, "glyph '" + key + "' has " + std::to_string(rowsNode.size()) + " rows, the cell " +
                             std::to_string(f.cellH_));
    GlyphRows g{ch, {}, advance};
    for (const auto& r : rowsNode) {
      if (!r.IsScalar()) ctx.Fail(r, "a glyph row must be a text");
      std::string row = r.Scalar();
      if (!g.rows.empty() && row.size() != g.rows.front().size())
        ctx.Fail(r, "rows of glyph '" + key + "' differ in length");
      // Twice the cell width is what an atlas slot holds, so a wider row would run into the next
      // slot.
      if (static_cast<int>(row.size()) > 2 * f.cellW_) ctx.Fail(r, "row of glyph '" + key + "' is too wide");
      for (char c : row)
        if (c != '#' && c != '.') ctx.Fail(r, std::string("glyph rows use '#' and '.', found '") + c + "'");
      g.rows.push_back(std::move(row));
    }
    if (g.advance < 0) g.advance = static_cast<int>(g.rows.front().size());
    list.push_back(std::move(g));
  }

  // Atlas slots of (2 * cell width + 2) x (cell height + 2): one pixel of clear border keeps
  // filtered neighbours apart. Slot 0 is the box for missing characters.
  const int slotW = 2 * f.cellW_ + 2, slotH = f.cellH_ + 2;
  // One slot more than the glyphs, for the box. The rows round up: 95 glyphs make 96 slots in 6
  // rows, 96 glyphs make 97 slots in 7.
  const int slots = static_cast<int>(list.size()) + 1;
  const int rows = (slots + kAtlasColumns - 1) / kAtlasColumns;
  f.atlas_ = Image(slotW * kAtlasColumns, slotH * rows);
  auto put = [&](int slot, const std::vector<std::string>& pixels, Glyph& out, int advance) {
    // The 1 skips the slot's clear border. With a 6 by 9 cell the slots are 14 by 11, so slot 17
    // is column 1 of row 1 and its glyph starts at 15, 12.
    out.x = (slot % kAtlasColumns) * slotW + 1;
    out.y = (slot / kAtlasColumns) * slotH + 1;
    out.width = static_cast<int>(pixels.front().size());
    out.advance = advance;
    out.present = true;
    for (int y = 0; y < f.cellH_; ++y)
      for (int x = 0; x < out.width; ++x) {
        uint8_t* p = f.atlas_.At(out.x + x, out.y + y);
        // Clear pixels of a glyph are white too, so filtering between them and set ones changes
        // alpha alone and brings in no dark fringe.
        p[0] = p[1] = p[2] = 255;
        p[3] = pixels[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 255 : 0;
      }
  };
  // The box spans the capital height, drawn as an outline so it reads as "missing".
  std::vector<std::string> box(static_cast<size_t>(f.cellH_), std::string(static_cast<size_t>(f.cellW_ - 1 > 0 ? f.cellW_ - 1 : 1), '.'));
  int bw = static_cast<int>(box.front().size());
  // Rows from the baseline down stay clear: a 6 by 9 cell with baseline 7 gets a box 5 wide over
  // rows 0 to 6.
  for (int y = 0; y < f.baseline_; ++y)
    for (int x = 0; x < bw; ++x)
      if (y == 0 || y == f.baseline_ - 1 || x == 0 || x == bw - 1) box[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  put(0, box, f.box_, bw);
  // put marks whatever it paints as present; the box is set back so that a caller of Find can tell
  // it from a real glyph.
  f.box_.present = false;
  for (size_t i = 0; i < list.size(); ++i) put(static_cast<int>(i) + 1, list[i].rows, f.glyphs_[list[i].ch], list[i].advance);
  return f;
}

const BitmapFont::Glyph& BitmapFont::Find(unsigned char c) const {
  return glyphs_[c].present ? glyphs_[c] : box_;
}

}  // namespace engine
