/*
 * Answers where menu objects are and whether a touch can reach them, converting between window
 * pixels and world points. With a renderer the conversions go through its view; without one they
 * use a fixed portrait window and the scene's camera, so the same calls work when nothing draws.
 * The shown area builds on this: a world point is turned into a pixel and tested against the area
 * in use.
 */
#include "game/ui/UiGeometry.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace game {

void SetBoxesEnabled(engine::SceneObject& object, bool on) {
  for (auto& c : object.Components())
    if (engine::ComponentCast<engine::Collider2D>(c.get())) c->SetEnabled(on);
}

bool HasEnabledBox(const engine::SceneObject& object) {
  // An enabled collider under a switched-off parent does not count.
  if (!object.ActiveInHierarchy()) return false;
  for (auto& c : object.Components())
    if (engine::ComponentCast<engine::Collider2D>(c.get()) && c->Enabled()) return true;
  return false;
}

// Takes the first box or circle in component order, whether or not it is enabled. When there is
// none, center and size are left untouched.
bool TouchBox(const engine::SceneObject& object, engine::Vec2& center, engine::Vec2& size) {
  const engine::Vec3 p = object.Position();
  const engine::Vec3 s = object.LossyScale();
  const float sx = std::fabs(s.x), sy = std::fabs(s.y);
  for (auto& c : object.Components()) {
    if (auto* box = engine::ComponentCast<engine::BoxCollider2D>(c.get())) {
      // The offset keeps the sign of the scale, the size does not. At x scale -2, an offset of 1
      // and a width of 3 give a centre 2 to the left and a width of 6.
      center = {p.x + box->Offset.x * s.x, p.y + box->Offset.y * s.y};
      size = {box->Size.x * sx, box->Size.y * sy};
      return true;
    }
    if (auto* circle = engine::ComponentCast<engine::CircleCollider2D>(c.get())) {
      center = {p.x + circle->Offset.x * s.x, p.y + circle->Offset.y * s.y};
      // A circle grows with the larger axis: radius 0.5 at scale (2, 3) gives a square of side 3.
      const float d = 2 * circle->Radius * std::max(sx, sy);
      size = {d, d};
      return true;
    }
  }
  return false;
}

namespace {

// Without anything drawing: the portrait window and the scene's camera.
struct FallbackView {
  engine::Vec2 center;
  float unitsPerPixel;
  static constexpr float kWidth = 540, kHeight = 960;
};

FallbackView Fallback(const engine::Component& c) {
  // Half the view height when no camera is found: 2 * 4.8 / 960 makes 0.01 units per pixel.
  float half = 4.8f;
  engine::Vec2 center;
  if (engine::SceneObject* cam = c.GetScene().Find("Camera")) {
    center = {cam->Position().x, cam->Position().y};
    if (auto* camera = cam->Get<engine::Camera>()) half = camera->OrthographicSize;
  }
  return {center, 2 * half / FallbackView::kHeight};
}

}  // namespace

engine::Vec2 ScreenToWorld(const engine::Component& c, engine::Vec2 pixel) {
  if (engine::RenderSystem* render = c.Svc().render) {
    render->UpdateView(c.GetScene());
    return render->ScreenToWorld(pixel);
  }
  const FallbackView v = Fallback(c);
  // Pixel y grows downwards and world y upwards, hence the minus. At 0.01 units per pixel and
  // centre (0, 0), pixel (540, 0) becomes (2.7, 4.8). WorldToScreen is the exact inverse and must
  // change with it.
  return {v.center.x + (pixel.x - FallbackView::kWidth / 2) * v.unitsPerPixel,
          v.center.y - (pixel.y - FallbackView::kHeight / 2) * v.unitsPerPixel};
}

engine::Vec2 WorldToScreen(const engine::Component& c, engine::Vec2 world) {
  if (engine::RenderSystem* render = c.Svc().render) {
    render->UpdateView(c.GetScene());
    return render->WorldToScreen(world);
  }
  const FallbackView v = Fallback(c);
  return {FallbackView::kWidth / 2 + (world.x - v.center.x) / v.unitsPerPixel,
          FallbackView::kHeight / 2 - (world.y - v.center.y) / v.unitsPerPixel};
}

}  // namespace game

namespace game {

ShownArea ShownAreaOf(float windowWidth, float windowHeight) {
  ShownArea a;
  // Written as negated comparisons so that NaN is caught as well as zero and negative sizes; the
  // default 540 x 960 area comes back.
  if (!(windowWidth > 0) || !(windowHeight > 0)) return a;
  a.width = windowWidth;
  a.height = windowHeight;
  // A 1920 x 1080 window gets a width of 810 with x at 555; a 900 x 2400 one gets a height of 2100
  // with y at 150. Only one side is ever cut.
  if (windowWidth > windowHeight * kWidestAspect)
    a.width = windowHeight * kWidestAspect;
  else if (windowWidth < windowHeight * kTallestAspect)
    a.height = windowWidth / kTallestAspect;
  a.x = (windowWidth - a.width) * 0.5f;
  a.y = (windowHeight - a.height) * 0.5f;
  return a;
}

ShownArea ShownAreaOf(const engine::Component& c) {
  if (engine::RenderSystem* render = c.Svc().render)
    return ShownAreaOf(static_cast<float>(render->ScreenWidth()), static_cast<float>(render->ScreenHeight()));
  // The default area matches FallbackView's window, so OnScreen compares like with like.
  return {};
}

bool OnScreen(const engine::Component& c, engine::Vec2 world) {
  return ShownAreaOf(c).Contains(WorldToScreen(c, world));
}

bool InShownArea(const engine::Component& c, engine::Vec2 pixel) { return ShownAreaOf(c).Contains(pixel); }

}  // namespace game
