/*
 * Turns a string into glyph quads in a label's own space. LayoutText splits the text at newlines,
 * wraps the lines if asked, finds the first line's top from the vertical alignment, then walks
 * each line with a pen counted in whole font pixels, scaling to world units as it places a glyph.
 * Measuring and placing both step by Advance, so the widths used for wrapping and alignment agree
 * with where the glyphs land.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kTabSpaces = 4;

// Pen advance of one byte, given the pen position in font pixels.
int Advance(const BitmapFont& font, unsigned char c, int pen) {
  if (c == '\t') {
    // The floor of 1 keeps the division below from dividing by zero. A pen already on a stop moves
    // a full stop on: with stops every 16 pixels, pen 5 advances 11 and pen 16 advances 16.
    int stop = std::max(1, kTabSpaces * (font.SpaceAdvance() + font.Spacing()));
    return (pen / stop + 1) * stop - pen;
  }
  if (c == ' ' && !font.Has(' ')) return font.SpaceAdvance() + font.Spacing();
  return font.Find(c).advance + font.Spacing();
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }  // one box per UTF-8 character

std::vector<std::string> SplitLines(const std::string& text) {
  // Starting with one line means empty text still lays out as one empty line.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

// Breaks a line at spaces so that it fits `maxPixels`; a single long word keeps its own line.
void WrapLine(const BitmapFont& font, const std::string& line, int maxPixels, std::vector<std::string>& out) {
  std::string current;
  size_t i = 0;
  // The <= lets an empty line, or the empty word after a trailing space, have its turn; i then
  // passes the size and the loop ends.
  while (i <= line.size()) {
    size_t end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    std::string word = line.substr(i, end - i);
    // An empty current takes the word without a space, so leading spaces are lost when wrapping.
    std::string candidate = current.empty() ? word : current + " " + word;
    if (!current.empty() && LineWidthPixels(font, candidate) > maxPixels) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    i = end + 1;
  }
  out.push_back(current);
}
}  // namespace

int LineWidthPixels(const BitmapFont& font, const std::string& line) {
  int pen = 0;
  for (unsigned char c : line)
    if (!IsContinuation(c)) pen += Advance(font, c, pen);
  return line.empty() ? 0 : std::max(0, pen - font.Spacing());
}

TextBlock LayoutText(const BitmapFont& font, const std::string& text, float size, TextLabel::Align align,
                     TextLabel::VAlign valign, Vec2 rect, bool wrap) {
  TextBlock block;
  // Written as a negation so that NaN is turned away too; the block then has no lines and a unit
  // of 0.
  if (!(size > 0)) return block;
  block.unit = size / static_cast<float>(font.Baseline());
  const float unit = block.unit;
  for (const auto& line : SplitLines(text)) {
    if (wrap && rect.x > 0)
      WrapLine(font, line, static_cast<int>(rect.x / unit), block.lines);
    else
      block.lines.push_back(line);
  }

  const float cellH = static_cast<float>(font.CellHeight()) * unit;
  const float lineStep = static_cast<float>(font.CellHeight() + font.LineGap()) * unit;
  const float n = static_cast<float>(block.lines.size());
  float top = 0;  // y of the first line's cell top
  switch (valign) {
    case TextLabel::VAlign::Top:
      top = rect.y * 0.5f;
      break;
    case TextLabel::VAlign::Bottom:
      // With two lines, a step of 10, a cell of 8 and a rectangle 40 high, top is -2; the second
      // cell runs from -12 to -20, the rectangle's bottom.
      top = -rect.y * 0.5f + (n - 1) * lineStep + cellH;
      break;
    case TextLabel::VAlign::Middle:
      top = ((n - 1) * lineStep + static_cast<float>(font.Baseline()) * unit) * 0.5f;
      break;
  }

  for (size_t li = 0; li < block.lines.size(); ++li) {
    const std::string& line = block.lines[li];
    float width = static_cast<float>(LineWidthPixels(font, line)) * unit;
    float left = align == TextLabel::Align::Left    ? -rect.x * 0.5f
                 : align == TextLabel::Align::Right ? rect.x * 0.5f - width
                                                    : -width * 0.5f;
    float lineTop = top - static_cast<float>(li) * lineStep;
    int pen = 0;
    for (unsigned char c : line) {
      // Skipped here as in LineWidthPixels, or the drawn line would outgrow its measured width.
      if (IsContinuation(c)) continue;
      int adv = Advance(font, c, pen);
      bool blank = c == '\t' || (c == ' ' && !font.Has(' '));
      if (!blank) {
        const BitmapFont::Glyph& g = font.Find(c);
        PlacedGlyph p;
        p.lo = {left + static_cast<float>(pen) * unit, lineTop - cellH};
        p.hi = {left + static_cast<float>(pen + g.width) * unit, lineTop};
        p.atlasX = g.x;
        p.atlasY = g.y;
        p.width = g.width;
        p.height = font.CellHeight();
        block.glyphs.push_back(p);
      }
      pen += adv;
    }
  }
  return block;
}

}  // namespace engine
