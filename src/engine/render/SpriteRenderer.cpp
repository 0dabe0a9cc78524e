/*
 * Finds a sprite's world-space box by passing its four flipped corners through the object's world
 * matrix and taking the extremes.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SpriteRenderer::Box SpriteRenderer::Bounds() const {
  Affine m = Object().WorldMatrix();
  const RenderSystem* rs = Svc().render;
  const engine::Sprite* sp = rs ? rs->Sprites().Get(Sprite.id) : nullptr;
  if (!sp) return {m.t.xy(), {0, 0}};
  Vec2 lo{-sp->pivot.x * sp->size.x, -sp->pivot.y * sp->size.y};
  Vec2 hi{lo.x + sp->size.x, lo.y + sp->size.y};
  // Flipping mirrors about the pivot: with pivot.x 0.25 and width 4, x runs from -1 to 3, flipped
  // from -3 to 1.
  float fx = FlipX ? -1.0f : 1.0f, fy = FlipY ? -1.0f : 1.0f;
  Vec2 a{1e30f, 1e30f}, b{-1e30f, -1e30f};
  for (Vec2 c : {Vec2{lo.x, lo.y}, Vec2{hi.x, lo.y}, Vec2{hi.x, hi.y}, Vec2{lo.x, hi.y}}) {
    Vec2 w = m.Apply(Vec3(c.x * fx, c.y * fy, 0)).xy();
    a = {std::min(a.x, w.x), std::min(a.y, w.y)};
    b = {std::max(b.x, w.x), std::max(b.y, w.y)};
  }
  return {(a + b) * 0.5f, b - a};
}

}  // namespace engine
