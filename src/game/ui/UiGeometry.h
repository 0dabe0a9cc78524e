#pragma once
#include "engine/core/Math.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

// Every collision shape of the object switched on or off together.
void SetBoxesEnabled(engine::SceneObject& object, bool on);
// The object is active and has a collision shape switched on.
bool HasEnabledBox(const engine::SceneObject& object);
// The world box (centre, size) of its first box or circle collider; false when it has none.
bool TouchBox(const engine::SceneObject& object, engine::Vec2& center, engine::Vec2& size);
// Window pixels and world points through the scene's camera (a 540 x 960 window when
// nothing draws).
engine::Vec2 ScreenToWorld(const engine::Component& c, engine::Vec2 pixel);
engine::Vec2 WorldToScreen(const engine::Component& c, engine::Vec2 world);

}  // namespace game

namespace game {

// The part of the window the game is laid out in, in pixels (origin top-left). The screens
// are made for portrait phones from 3:4 to 9:21: a window of such a shape is used whole, a
// wider one (a landscape desktop window) shows a 3:4 column in its middle and a taller one a
// 9:21 band; the rest of the window is framed.
struct ShownArea {
  float x = 0, y = 0, width = 540, height = 960;
  float Aspect() const { return width / height; }
  bool Contains(engine::Vec2 pixel) const {
    return pixel.x >= x && pixel.y >= y && pixel.x <= x + width && pixel.y <= y + height;
  }
};
inline constexpr float kWidestAspect = 3.0f / 4.0f;
inline constexpr float kTallestAspect = 9.0f / 21.0f;
ShownArea ShownAreaOf(float windowWidth, float windowHeight);
// The shown area of the window being drawn (the 540 x 960 window when nothing draws).
ShownArea ShownAreaOf(const engine::Component& c);
// The world point lies inside the shown area.
bool OnScreen(const engine::Component& c, engine::Vec2 world);
// A touch at this pixel falls on the game and not on the frame around it.
bool InShownArea(const engine::Component& c, engine::Vec2 pixel);

}  // namespace game
