// The winner's celebration at the end of a match: a burst of sparkles, then the seven pieces
// of a ring laid one after another on the winner's half.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/match/GameManagerBehavior.h"

namespace game {

namespace {

// Moves a piece laid out for the bottom half over to the top half, reading from the top.
void MirrorToTop(engine::SceneObject* o, float yOffset) {
  if (!o) return;
  const engine::Vec3 p = o->LocalPosition();
  o->SetLocalPosition({p.x, yOffset - p.y, 0});
  const engine::Vec3 e = o->LocalEuler();
  o->SetLocalEuler({e.x + 180, e.y, e.z});
}

}  // namespace

engine::Routine GameManagerBehavior::DonutCelebration() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* particles = scene.TryInstantiate("Prefabs/VictoryEffectParticles01");
  if (!_isWinner) MirrorToTop(particles, 0);
  for (int i = 1; i <= 7; ++i) {
    const std::string number = std::string(i < 10 ? "0" : "") + std::to_string(i);
    engine::SceneObject* piece = scene.TryInstantiate(std::string("Prefabs/DonutCelebration") + number);
    engine::SceneObject* shadow = scene.TryInstantiate(std::string("Prefabs/DonutShadowCelebration") + number);
    if (!_isWinner) {
      MirrorToTop(piece, 0);
      // turned over, the shadow would land above its piece: mirroring it about a line 0.1
      // lower keeps it below (its template sits 0.1 under the piece)
      MirrorToTop(shadow, -0.2f);
    }
    co_await engine::Wait(0.2);
  }
}

}  // namespace game
