#pragma once

#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class BallBehavior;

// "PlayerOne" / "PlayerTwo" by side; null for None or a missing character.
engine::SceneObject* FindCharacter(const engine::Scene& scene, CurrentPlayer player);
// The disc behind a handle, or null once it has ended (even within the frame it ended in).
BallBehavior* LiveDisc(const engine::Scene& scene, engine::ObjectId id);

}  // namespace game
