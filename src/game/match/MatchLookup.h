#pragma once
#include <string>

#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace engine {
class Component;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class BallBehavior;
class GameManagerBehavior;

// Lookups shared by the court's components.
std::string TwoDigits(int n);  // 3 -> "03"
// The match controller on "$GameManager", or null (a court started without one).
GameManagerBehavior* FindGameManager(const engine::Scene& scene);
// "PlayerOne" / "PlayerTwo" by side; null for None or a missing character.
engine::SceneObject* FindCharacter(const engine::Scene& scene, CurrentPlayer player);
// The disc behind a handle, or null once it has ended (even within the frame it ended in).
BallBehavior* LiveDisc(const engine::Scene& scene, engine::ObjectId id);

// The match settings as the controller read them at set-up (so a bad stored value is
// reported once); read through the checked readers when there is no controller.
struct MatchSettings {
  GameMode mode = GameMode::Duel;
  Opponent opponent = Opponent::Player;
  Bounce bounce = Bounce::Normal;
  int selectedMap = 1;
};
MatchSettings SettingsOf(const engine::Component& asking);

}  // namespace game
