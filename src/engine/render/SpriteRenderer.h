#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Refs.h"

namespace engine {

// Draws a picture of the sprite library at the object's transform. Switching the component
// off (SetEnabled(false)) hides it.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  SpriteRef Sprite;
  Color Tint{1, 1, 1, 1};
  bool FlipX = false;
  bool FlipY = false;
  std::string Layer = "Default";  // draw layer by name (order of layers: content/Render.yaml)
  int Order = 0;                  // order inside the layer, higher drawn later
  bool FlatColor = false;         // silhouette mode: every visible pixel drawn in Tint

  // World-space bounding box of the drawn picture (centre and size), for layout and hit tests.
  struct Box {
    Vec2 center, size;
  };
  Box Bounds() const;
};

}  // namespace engine
