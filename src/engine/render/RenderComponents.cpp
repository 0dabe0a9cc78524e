/*
 * Binds public fields of the drawable components and the camera to text names through member
 * pointers, so code that holds the registry can reach a field by its name. The names are plain
 * strings, so renaming a C++ member does not change them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TiledSurface.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Layer is held as a name and looked up on each Draw, so a name missing from the layer list is
  // accepted here and drawn in the default layer.
  registry.Register<SpriteRenderer>()
      .Field("Sprite", &SpriteRenderer::Sprite)
      .Field("Tint", &SpriteRenderer::Tint)
      .Field("FlipX", &SpriteRenderer::FlipX)
      .Field("FlipY", &SpriteRenderer::FlipY)
      .Field("Layer", &SpriteRenderer::Layer)
      .Field("Order", &SpriteRenderer::Order)
      .Field("FlatColor", &SpriteRenderer::FlatColor);
  registry.Register<TextLabel>()
      .Field("Text", &TextLabel::Text)
      .Field("Tint", &TextLabel::Tint)
      .Field("Outline", &TextLabel::Outline)
      .Field("Font", &TextLabel::Font)
      .Field("Size", &TextLabel::Size)
      .Enum("Alignment", &TextLabel::Alignment, {{"Left", 0}, {"Center", 1}, {"Right", 2}})
      .Enum("VerticalAlignment", &TextLabel::VerticalAlignment, {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}})
      .Field("Rect", &TextLabel::Rect)
      .Field("Wrap", &TextLabel::Wrap)
      .Field("Layer", &TextLabel::Layer)
      .Field("Order", &TextLabel::Order);
  registry.Register<TiledSurface>()
      .Field("Texture", &TiledSurface::Texture)
      .Field("Size", &TiledSurface::Size)
      .Field("Tiling", &TiledSurface::Tiling)
      .Field("Offset", &TiledSurface::Offset)
      .Field("Tint", &TiledSurface::Tint)
      .Field("Layer", &TiledSurface::Layer)
      .Field("Order", &TiledSurface::Order);
  // OrthographicSize is half the visible height; RenderSystem::UpdateView replaces zero or less by
  // its default.
  registry.Register<Camera>()
      .Field("OrthographicSize", &Camera::OrthographicSize)
      .Field("Background", &Camera::Background);
}

}  // namespace engine
