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
// The world point lies inside the camera's view.
bool OnScreen(const engine::Component& c, engine::Vec2 world);
}  // namespace game
