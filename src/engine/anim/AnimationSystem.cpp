/*
 * Walks the scene to advance its animators, and registers the Animator with a check of its
 * controller name at load.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AdvanceAnimations(Scene& scene, double dt) {
  // Written this way round, the test also turns away a NaN.
  if (!(dt > 0)) return;
  for (SceneObject* o : scene.AllObjects()) {
    if (o->IsDestroyed()) continue;
    // by index: a track that wakes an object may add components
    for (size_t i = 0; i < o->Components().size(); ++i)
      if (auto* a = ComponentCast<Animator>(o->Components()[i].get())) a->Advance(dt);
  }
}

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>().Custom("Controller", [](Animator& a, const YAML::Node& n, const LoadContext& ctx) {
    fields::Read(n, a.Controller, ctx);
    // The name is checked only when the context offers animationExists; an empty one is accepted
    // and leaves the animator idle.
    if (!a.Controller.empty() && ctx.animationExists && !ctx.animationExists(a.Controller))
      ctx.Fail(n, "unknown animation controller '" + a.Controller + "'");
  });
}

}  // namespace engine
