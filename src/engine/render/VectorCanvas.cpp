#include "engine/render/VectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kSamples = 4;  // per axis

int Side(float units, float resolution) {
  float px = std::round(units * resolution);
  if (!(px >= 1)) return 1;  // also catches NaN
  // compared as a float: a cast of a huge value to int is undefined
  return px >= static_cast<float>(VectorCanvas::kMaxSide) ? VectorCanvas::kMaxSide : static_cast<int>(px);
}

// A pixel coordinate as an index a little beyond [0, limit], so that shapes far off the
// picture (or with non-finite bounds) never overflow the cast.
int ToIndex(float v, int limit) {
  if (!(v >= -2.0f)) return -2;
  if (v > static_cast<float>(limit) + 2.0f) return limit + 2;
  return static_cast<int>(v);
}
}  // namespace

VectorCanvas::VectorCanvas(Vec2 size, float resolution)
    : width_(Side(size.x, resolution)), height_(Side(size.y, resolution)), rowEnd_(height_), size_(size) {}

void VectorCanvas::LimitRows(int first, int end) {
  rowFirst_ = std::clamp(first, 0, height_);
  rowEnd_ = std::clamp(end, rowFirst_, height_);
}

void VectorCanvas::MakePixels() {
  // made on the first shape: a canvas that only prices its shapes never holds the pixels
  if (premul_.empty()) premul_.assign(static_cast<size_t>(width_) * height_ * 4, 0.0f);
}

Vec2 VectorCanvas::PixelCenter(int x, int y) const {
  float px = size_.x / static_cast<float>(width_), py = size_.y / static_cast<float>(height_);
  return {-size_.x * 0.5f + (static_cast<float>(x) + 0.5f) * px, size_.y * 0.5f - (static_cast<float>(y) + 0.5f) * py};
}

void VectorCanvas::PixelBox(const VectorShape& shape, int& x0, int& x1, int& y0, int& y1) const {
  Vec2 lo, hi;
  shape.Bounds(lo, hi);
  float px = size_.x / static_cast<float>(width_), py = size_.y / static_cast<float>(height_);
  x0 = std::max(0, ToIndex(std::floor((lo.x + size_.x * 0.5f) / px), width_) - 1);
  x1 = std::min(width_ - 1, ToIndex(std::ceil((hi.x + size_.x * 0.5f) / px), width_) + 1);
  y0 = std::max(0, ToIndex(std::floor((size_.y * 0.5f - hi.y) / py), height_) - 1);
  y1 = std::min(height_ - 1, ToIndex(std::ceil((size_.y * 0.5f - lo.y) / py), height_) + 1);
}

void VectorCanvas::RowCost(const VectorShape& shape, int& first, int& last, uint64_t& perRow) const {
  int x0, x1;
  PixelBox(shape, x0, x1, first, last);
  perRow = x1 < x0 ? 0 : static_cast<uint64_t>(x1 - x0 + 1) * std::max<uint64_t>(1, shape.points.size());
}

uint64_t VectorCanvas::Cost(const VectorShape& shape) const {
  if (!shape.fill && !shape.outline) return 1;
  int y0, y1;
  uint64_t perRow;
  RowCost(shape, y0, y1, perRow);
  return 1 + (y1 < y0 ? 0 : perRow * static_cast<uint64_t>(y1 - y0 + 1));
}

void VectorCanvas::Draw(const VectorShape& shape) {
  if (!shape.fill && !shape.outline) return;
  Pen pen;
  pen.shape = &shape;
  pen.outline = shape.outline ? std::max(shape.outlineWidth, 0.0f) : 0.0f;
  pen.fill = shape.fill.value_or(Color{0, 0, 0, 0});
  pen.line = shape.outline.value_or(Color{0, 0, 0, 0});
  pen.px = size_.x / static_cast<float>(width_);
  pen.py = size_.y / static_cast<float>(height_);
  // Farther than this from every region border, one sample speaks for the whole pixel.
  pen.margin = std::max(pen.px, pen.py);
  int x0, x1, y0, y1;
  PixelBox(shape, x0, x1, y0, y1);
  y0 = std::max(y0, rowFirst_);
  y1 = std::min(y1, rowEnd_ - 1);
  if (x1 < x0 || y1 < y0) return;
  MakePixels();
  // the ellipse's distance is only an estimate, so its blocks cannot be judged from their centre
  if (shape.kind == VectorShape::Kind::Ellipse)
    DrawPixels(pen, x0, x1, y0, y1);  // with no near segments: the plain distance
  else
    DrawBlock(pen, x0, x1, y0, y1);
}

// A true distance changes no faster than the point moves, so a block whose centre is farther
// from every colour border than its corners are from the centre is one colour throughout: it
// is filled (or skipped) without a distance per pixel. Mixed blocks are split; small ones are
// drawn pixel by pixel. Either way each pixel gets exactly what the pixel path would give it.
void VectorCanvas::DrawBlock(Pen& pen, int x0, int x1, int y0, int y1) {
  constexpr int kSmallest = 4;  // pixels a side
  const Vec2 a = PixelCenter(x0, y0), b = PixelCenter(x1, y1);
  const Vec2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  // reach from the centre to the farthest pixel centre, with room for the float error of a distance
  const float reach = Vec2((b.x - a.x) * 0.5f, (a.y - b.y) * 0.5f).Length() + pen.margin * 0.01f;
  if (x1 - x0 < kSmallest && y1 - y0 < kSmallest) {
    // the samples of a pixel lie at most half a pixel beyond its centre
    pen.shape->NearSegments(mid, reach + pen.margin, pen.near);
    return DrawPixels(pen, x0, x1, y0, y1);
  }
  const float d = pen.shape->Distance(mid);
  const float lo = d - reach, hi = d + reach;
  if (lo > pen.margin) return;  // wholly outside
  const float ow = pen.outline;
  const bool clearOfBand = ow == 0 || hi < -ow - pen.margin || lo > -ow + pen.margin;
  if (hi < -pen.margin && clearOfBand) {
    const Color& col = (ow == 0 || hi < -ow - pen.margin) ? pen.fill : pen.line;
    if (col.a <= 0) return;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Blend(x, y, col.r * col.a, col.g * col.a, col.b * col.a, col.a);
    return;
  }
  if (x1 - x0 >= y1 - y0) {
    const int split = x0 + (x1 - x0) / 2;
    DrawBlock(pen, x0, split, y0, y1);
    DrawBlock(pen, split + 1, x1, y0, y1);
  } else {
    const int split = y0 + (y1 - y0) / 2;
    DrawBlock(pen, x0, x1, y0, split);
    DrawBlock(pen, x0, x1, split + 1, y1);
  }
}

void VectorCanvas::DrawPixels(const Pen& pen, int x0, int x1, int y0, int y1) {
  const float ow = pen.outline, px = pen.px, py = pen.py, margin = pen.margin;
  // Colour of one sample point from its distance to the edge: outline band just inside.
  auto colourAt = [&](float d) -> const Color* {
    if (d > 0) return nullptr;
    if (d > -ow) return &pen.line;
    return &pen.fill;
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vec2 c = PixelCenter(x, y);
      float d = Distance(pen, c);
      float r = 0, g = 0, b = 0, a = 0;
      bool uniform = std::fabs(d) > margin && (ow == 0 || std::fabs(d + ow) > margin);
      if (uniform) {
        const Color* col = colourAt(d);
        if (!col) continue;
        r = col->r * col->a, g = col->g * col->a, b = col->b * col->a, a = col->a;
      } else {
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            Vec2 s{c.x + ((static_cast<float>(sx) + 0.5f) / kSamples - 0.5f) * px,
                   c.y - ((static_cast<float>(sy) + 0.5f) / kSamples - 0.5f) * py};
            const Color* col = colourAt(Distance(pen, s));
            if (!col) continue;
            r += col->r * col->a, g += col->g * col->a, b += col->b * col->a, a += col->a;
          }
        const float n = 1.0f / (kSamples * kSamples);
        r *= n, g *= n, b *= n, a *= n;
      }
      if (a <= 0) continue;
      Blend(x, y, r, g, b, a);
    }
}

float VectorCanvas::Distance(const Pen& pen, Vec2 p) {
  return pen.near.empty() ? pen.shape->Distance(p) : pen.shape->Distance(p, pen.near);
}

void VectorCanvas::Blend(int x, int y, float r, float g, float b, float a) {
  float* dst = &premul_[(static_cast<size_t>(y) * width_ + x) * 4];
  float keep = 1.0f - a;
  dst[0] = r + dst[0] * keep;
  dst[1] = g + dst[1] * keep;
  dst[2] = b + dst[2] * keep;
  dst[3] = a + dst[3] * keep;
}

Image VectorCanvas::Finish() const {
  Image img(width_, height_);
  if (premul_.empty()) return img;  // nothing drawn: clear throughout
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < premul_.size(); i += 4) {
    float a = premul_[i + 3];
    if (a <= 0) continue;
    for (int k = 0; k < 3; ++k) img.rgba[i + k] = byte(premul_[i + k] / a);
    img.rgba[i + 3] = byte(a);
  }
  // Colour bleed into transparent pixels (alpha stays 0).
  Image out = img;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (img.At(x, y)[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const uint8_t* p = img.At(nx, ny);
          if (p[3] == 0) continue;
          for (int k = 0; k < 3; ++k) sum[k] += p[k];
          ++n;
        }
      if (n == 0) continue;
      for (int k = 0; k < 3; ++k) out.At(x, y)[k] = static_cast<uint8_t>(sum[k] / n);
    }
  return out;
}

}  // namespace engine
