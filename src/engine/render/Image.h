#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture in straight (not premultiplied) RGBA bytes, top row first.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  // The same alpha with white colour: tinting it gives a flat-colour silhouette.
  Image Silhouette() const;
};

}  // namespace engine
