#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextLabel.h"

namespace engine {

// One glyph placed in a label's own space (world units, centred on the label, y up).
struct PlacedGlyph {
  Vec2 lo, hi;            // corners of the glyph's cell part that is drawn
  int atlasX, atlasY;     // top-left of the glyph in the font atlas
  int width, height;      // atlas pixels
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::string> lines;  // after wrapping
  float unit = 0;                  // world units per font pixel
};

// Lays out text in the label's rectangle: a font pixel is Size / baseline rows (Size is the
// capital height); lines follow at cell height plus line gap. Top puts the first line's cell
// top on the rectangle's top, Bottom the last line's cell bottom on its bottom; Middle centres
// the span from the first line's top to the last line's baseline, so capitals sit centred.
TextBlock LayoutText(const BitmapFont& font, const std::string& text, float size, TextLabel::Align align,
                     TextLabel::VAlign valign, Vec2 rect, bool wrap);

// Width of one line in font pixels (no trailing spacing); tabs count from the line's start.
int LineWidthPixels(const BitmapFont& font, const std::string& line);

}  // namespace engine
