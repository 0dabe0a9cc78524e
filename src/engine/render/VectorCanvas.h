#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Rasterises vector shapes into a picture of `size` world units at `resolution` pixels per
// unit, with anti-aliased edges (4 x 4 coverage samples per pixel near an edge).
class VectorCanvas {
 public:
  VectorCanvas(Vec2 size, float resolution);
  void Draw(const VectorShape& shape);
  // Straight-alpha RGBA; fully transparent pixels take their neighbours' colour so that
  // filtered sampling does not darken the edges.
  Image Finish() const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Vec2 PixelCenter(int x, int y) const;
  int width_, height_;
  Vec2 size_;
  std::vector<float> premul_;   // premultiplied RGBA, 0..1
};

}  // namespace engine
