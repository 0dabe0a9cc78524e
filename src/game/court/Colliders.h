#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The collision shapes of one object (every component whose type ends in "Collider2D"),
// switched together: a hidden button or a lowered wall takes no contacts and no touches.
void SetCollidersEnabled(engine::SceneObject& object, bool on);
// True when the object has at least one collision shape switched on.
bool HasEnabledCollider(const engine::SceneObject& object);

}  // namespace game
