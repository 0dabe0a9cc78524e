#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/VectorCanvas.h"

namespace engine {

struct SpriteDrawing;

// A sprite's picture drawn from its shapes a band of rows at a time, so that a big one can
// be spread over several frames; the finished picture is the one a whole drawing makes.
class BandedDrawing {
 public:
  explicit BandedDrawing(std::shared_ptr<const SpriteDrawing> drawing);
  // Draws as many further rows as `budget` pays for, at least one, and takes their price
  // from it (distance samples, as the canvas prices shapes, and a little for every pixel);
  // the last rows pay for finishing the picture too. True once every row is drawn.
  bool Step(uint64_t& budget);
  bool Done() const { return next_ >= canvas_.Height(); }
  Image Finish() const { return canvas_.Finish(); }

 private:
  std::shared_ptr<const SpriteDrawing> drawing_;
  VectorCanvas canvas_;
  std::vector<uint64_t> rowCost_;  // what each row's shapes cost to draw
  int next_ = 0;
};

}  // namespace engine
