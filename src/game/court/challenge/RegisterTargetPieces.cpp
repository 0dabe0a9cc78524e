#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/court/challenge/TargetBehaviour.h"
#include "game/court/challenge/TargetWallBehaviour.h"

namespace game {

// Only the pictures are content's to choose; the hit state always starts clear.
void RegisterTargetPieces(engine::ComponentRegistry& r) {
  r.Register<TargetBehaviour>();
  r.Register<TargetWallBehaviour>()
      .Field("SpriteIdle", &TargetWallBehaviour::SpriteIdle)
      .Field("SpriteTouched", &TargetWallBehaviour::SpriteTouched);
}

}  // namespace game
