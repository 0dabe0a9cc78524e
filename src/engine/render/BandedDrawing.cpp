#include "engine/render/BandedDrawing.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {
// what every pixel costs to draw whatever covers it (its samples near edges, blending), and
// to finish (colours out of premultiplied alpha, the bleed into clear pixels)
constexpr int64_t kPixelCost = 8;
constexpr uint64_t kFinishCost = 4;
}  // namespace

BandedDrawing::BandedDrawing(std::shared_ptr<const SpriteDrawing> drawing)
    : drawing_(std::move(drawing)), canvas_(drawing_->size, drawing_->resolution) {
  // each shape adds its price to the rows it spans: kept as steps, summed once
  const int rows = canvas_.Height();
  std::vector<int64_t> steps(static_cast<size_t>(rows) + 1, 0);
  for (const auto& shape : drawing_->shapes) {
    if (!shape.fill && !shape.outline) continue;
    int first, last;
    uint64_t perRow;
    canvas_.RowCost(shape, first, last, perRow);
    if (last < first) continue;
    steps[static_cast<size_t>(first)] += static_cast<int64_t>(perRow);
    steps[static_cast<size_t>(last) + 1] -= static_cast<int64_t>(perRow);
  }
  rowCost_.resize(static_cast<size_t>(rows));
  int64_t running = static_cast<int64_t>(canvas_.Width()) * kPixelCost;
  for (int y = 0; y < rows; ++y) rowCost_[static_cast<size_t>(y)] = static_cast<uint64_t>(running += steps[static_cast<size_t>(y)]);
}

bool BandedDrawing::Step(uint64_t& budget) {
  if (Done()) return true;
  int end = next_;
  uint64_t spent = 0;
  do spent += rowCost_[static_cast<size_t>(end++)];
  while (end < canvas_.Height() && spent + rowCost_[static_cast<size_t>(end)] <= budget);
  canvas_.LimitRows(next_, end);
  for (const auto& shape : drawing_->shapes) canvas_.Draw(shape);
  next_ = end;
  if (Done()) spent += kFinishCost * static_cast<uint64_t>(canvas_.Width()) * static_cast<uint64_t>(canvas_.Height());
  budget -= std::min(budget, spent);
  return Done();
}

}  // namespace engine
