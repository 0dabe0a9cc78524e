#pragma once
#include <array>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A font of glyphs written as pixel rows (docs/font-format.md), packed into one white atlas
// picture that is tinted when drawn. Characters without a glyph show as a box.
class BitmapFont {
 public:
  struct Glyph {
    int x = 0, y = 0;     // top-left in the atlas
    int width = 0;        // pixels drawn
    int advance = 0;      // pixels to the next glyph's start, before spacing
    bool present = false;
  };

  // Throw ContentError naming the file and line.
  static BitmapFont LoadFile(const std::string& path);
  static BitmapFont Parse(const std::string& yamlText, const std::string& file);

  // The glyph of one byte; the box glyph when the font has none.
  const Glyph& Find(unsigned char c) const;
  bool Has(unsigned char c) const { return glyphs_[c].present; }
  const Image& Atlas() const { return atlas_; }
  int CellWidth() const { return cellW_; }
  int CellHeight() const { return cellH_; }
  int Baseline() const { return baseline_; }  // rows from the cell's top to the baseline
  int Spacing() const { return spacing_; }
  int LineGap() const { return lineGap_; }
  int SpaceAdvance() const { return spaceAdvance_; }

 private:
  int cellW_ = 6, cellH_ = 9, baseline_ = 7, spacing_ = 1, lineGap_ = 2, spaceAdvance_ = 4;
  std::array<Glyph, 256> glyphs_{};
  Glyph box_;
  Image atlas_;
};

}  // namespace engine
