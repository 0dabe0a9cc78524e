#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Refs.h"

namespace engine {

// A quad of Size world units (times the object's scale) whose picture repeats Tiling times
// and is shifted by Offset (in repeats), for scrolling backdrops and floors.
class TiledSurface : public ComponentOf<TiledSurface> {
 public:
  static constexpr const char* kTypeName = "TiledSurface";
  SpriteRef Texture;
  Vec2 Size{1, 1};
  Vec2 Tiling{1, 1};
  Vec2 Offset{0, 0};
  Color Tint{1, 1, 1, 1};
  std::string Layer = "Background";
  int Order = 0;
};

}  // namespace engine
