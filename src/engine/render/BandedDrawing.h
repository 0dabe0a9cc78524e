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
  // Draws as many further rows as `budget` distance samples pay for (at least one, priced
  // as the canvas prices shapes); true once every row is drawn.
  bool Step(uint64_t budget);
  bool Done() const { return next_ >= canvas_.Height(); }
  Image Finish() const { return canvas_.Finish(); }

 private:
  std::shared_ptr<const SpriteDrawing> drawing_;
  VectorCanvas canvas_;
  std::vector<uint64_t> rowCost_;  // what each row's shapes cost to draw
  int next_ = 0;
};

}  // namespace engine
