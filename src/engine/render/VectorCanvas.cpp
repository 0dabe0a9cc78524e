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
    : width_(Side(size.x, resolution)), height_(Side(size.y, resolution)), size_(size) {
  premul_.assign(static_cast<size_t>(width_) * height_ * 4, 0.0f);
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

uint64_t VectorCanvas::Cost(const VectorShape& shape) const {
  if (!shape.fill && !shape.outline) return 1;
  int x0, x1, y0, y1;
  PixelBox(shape, x0, x1, y0, y1);
  uint64_t pixels = x1 < x0 || y1 < y0 ? 0 : static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(y1 - y0 + 1);
  return 1 + pixels * std::max<uint64_t>(1, shape.points.size());
}

void VectorCanvas::Draw(const VectorShape& shape) {
  if (!shape.fill && !shape.outline) return;
  const float ow = shape.outline ? std::max(shape.outlineWidth, 0.0f) : 0.0f;
  const Color none{0, 0, 0, 0};
  const Color fill = shape.fill.value_or(none);
  const Color line = shape.outline.value_or(none);
  // Colour of one sample point from its distance to the edge: outline band just inside.
  auto colourAt = [&](float d) -> const Color* {
    if (d > 0) return nullptr;
    if (d > -ow) return &line;
    return &fill;
  };

  int x0, x1, y0, y1;
  PixelBox(shape, x0, x1, y0, y1);
  float px = size_.x / static_cast<float>(width_), py = size_.y / static_cast<float>(height_);
  // Farther than this from every region border, one sample speaks for the whole pixel.
  const float margin = std::max(px, py);

  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vec2 c = PixelCenter(x, y);
      float d = shape.Distance(c);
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
            const Color* col = colourAt(shape.Distance(s));
            if (!col) continue;
            r += col->r * col->a, g += col->g * col->a, b += col->b * col->a, a += col->a;
          }
        const float n = 1.0f / (kSamples * kSamples);
        r *= n, g *= n, b *= n, a *= n;
      }
      if (a <= 0) continue;
      float* dst = &premul_[(static_cast<size_t>(y) * width_ + x) * 4];
      float keep = 1.0f - a;
      dst[0] = r + dst[0] * keep;
      dst[1] = g + dst[1] * keep;
      dst[2] = b + dst[2] * keep;
      dst[3] = a + dst[3] * keep;
    }
}

Image VectorCanvas::Finish() const {
  Image img(width_, height_);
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
