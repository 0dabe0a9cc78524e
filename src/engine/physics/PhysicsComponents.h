#pragma once

namespace engine {

class ComponentRegistry;

// RigidBody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D and EdgeCollider2D with
// their fields by name.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
