/*
 * Finds match objects by scene name or handle, giving null when the object or its component is
 * absent. Settings come from the controller's copy when one is found, and otherwise are read from
 * the stored values on each call.
 */
#include "game/match/MatchLookup.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/BallBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/StoredSettings.h"

namespace game {

std::string TwoDigits(int n) {
  // Negatives skip the padding, since -3 is also below 10 and would come out as "0-3".
  if (n < 0) return std::to_string(n);
  return (n < 10 ? "0" : "") + std::to_string(n);
}

GameManagerBehavior* FindGameManager(const engine::Scene& scene) {
  engine::SceneObject* o = scene.Find("$GameManager");
  return o ? o->Get<GameManagerBehavior>() : nullptr;
}

engine::SceneObject* FindCharacter(const engine::Scene& scene, CurrentPlayer player) {
  if (player == CurrentPlayer::None) return nullptr;
  return scene.Find(ToString(player));
}

BallBehavior* LiveDisc(const engine::Scene& scene, engine::ObjectId id) {
  engine::SceneObject* o = scene.Get(id);
  return o && !o->IsDestroyed() ? o->Get<BallBehavior>() : nullptr;
}

MatchSettings SettingsOf(const engine::Component& asking) {
  if (GameManagerBehavior* gm = FindGameManager(asking.GetScene())) return gm->Settings();
  const engine::Services& svc = asking.Svc();
  MatchSettings s;
  s.mode = ReadGameMode(svc);
  s.opponent = ReadOpponent(svc);
  s.bounce = ReadBounce(svc);
  // The fallback of 1 matches the default map in MatchSettings.
  s.selectedMap = ReadSelectedMap(svc, 1);
  return s;
}

}  // namespace game
