/*
 * Makes a white copy of a picture that keeps its alpha.
 */
#include "engine/render/Image.h"

namespace engine {

Image Image::Silhouette() const {
  Image s = *this;
  for (size_t i = 0; i + 3 < s.rgba.size(); i += 4) s.rgba[i] = s.rgba[i + 1] = s.rgba[i + 2] = 255;
  return s;
}

}  // namespace engine
