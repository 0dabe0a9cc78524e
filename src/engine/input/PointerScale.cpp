/*
 * Turns window points and finger fractions into drawn pixels; clamping each size to at least 1
 * keeps the divisions for the scale away from zero.
 */
#include "engine/input/PointerScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float AtLeastOne(int v) { return static_cast<float>(std::max(1, v)); }
}  // namespace

PointerScale::PointerScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight)
    : windowWidth_(AtLeastOne(windowWidth)), windowHeight_(AtLeastOne(windowHeight)),
      pixelWidth_(AtLeastOne(pixelWidth)), pixelHeight_(AtLeastOne(pixelHeight)),
      scaleX_(pixelWidth_ / windowWidth_), scaleY_(pixelHeight_ / windowHeight_) {}

// Keeps the density and derives the pixels: 100 window points on 150 pixels give 1.5, so a width
// of 200 becomes 300.
PointerScale PointerScale::Resized(int windowWidth, int windowHeight) const {
  return PointerScale(windowWidth, windowHeight, static_cast<int>(std::lround(AtLeastOne(windowWidth) * scaleX_)),
                      static_cast<int>(std::lround(AtLeastOne(windowHeight) * scaleY_)));
}

}  // namespace engine
