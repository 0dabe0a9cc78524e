#pragma once

namespace engine {

class Scene;
class ComponentRegistry;

// One animation step for the whole scene, after physics, with the frame's scaled time:
// every enabled animator of an active object, in creation order. At dt 0 nothing moves.
void AdvanceAnimations(Scene& scene, double dt);

// Makes the Animator known to content (fields Controller and enabled).
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
