#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Rasterises vector shapes into a picture of `size` world units at `resolution` pixels per
// unit, with anti-aliased edges (4 x 4 coverage samples per pixel near an edge).
class VectorCanvas {
 public:
  static constexpr int kMaxSide = 2048;  // pixels; a bigger picture is cut to this

  VectorCanvas(Vec2 size, float resolution);
  void Draw(const VectorShape& shape);
  // Later Draws touch only the pixel rows [first, end): a big picture drawn a band at a time
  // comes out exactly as one drawn whole.
  void LimitRows(int first, int end);
  // About how many distance samples drawing the shape takes: what its box covers of the
  // picture, times its points for polygons and lines.
  uint64_t Cost(const VectorShape& shape) const;
  // The same price row by row: the rows the shape's box touches (none: last < first) and
  // what drawing it costs on each of them.
  void RowCost(const VectorShape& shape, int& first, int& last, uint64_t& perRow) const;
  // Straight-alpha RGBA; fully transparent pixels take their neighbours' colour so that
  // filtered sampling does not darken the edges.
  Image Finish() const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Vec2 PixelCenter(int x, int y) const;
  void MakePixels();
  // The pixel rows and columns the shape's box touches, within the picture (empty: x1 < x0).
  void PixelBox(const VectorShape& shape, int& x0, int& x1, int& y0, int& y1) const;
  // One shape's colours and the picture's pixel size, for drawing it block by block.
  struct Pen {
    const VectorShape* shape = nullptr;
    Color fill, line;
    float outline = 0, px = 0, py = 0, margin = 0;
    std::vector<uint32_t> near;  // the segments that matter to the block being drawn; empty: all
  };
  static float Distance(const Pen& pen, Vec2 p);
  void DrawBlock(Pen& pen, int x0, int x1, int y0, int y1);
  void DrawPixels(const Pen& pen, int x0, int x1, int y0, int y1);
  void Blend(int x, int y, float r, float g, float b, float a);
  int width_, height_;
  int rowFirst_ = 0, rowEnd_;
  Vec2 size_;
  std::vector<float> premul_;   // premultiplied RGBA, 0..1
};

}  // namespace engine
