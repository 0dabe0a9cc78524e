#include "game/state/MatchHost.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/state/StoredSettings.h"

namespace game {

MatchHost* FindMatchHost(const engine::Scene& scene) {
  engine::SceneObject* o = scene.Find("$GameManager");
  return o ? o->Get<MatchHost>() : nullptr;
}

MatchHost* MatchHostAt(const engine::Scene& scene, engine::ObjectId gameManager) {
  engine::SceneObject* o = scene.Get(gameManager);
  return o && !o->IsDestroyed() ? o->Get<MatchHost>() : nullptr;
}

MatchSettings SettingsOf(const engine::Component& asking) {
  if (MatchHost* host = FindMatchHost(asking.GetScene())) return host->Settings();
  const engine::Services& svc = asking.Svc();
  MatchSettings s;
  s.mode = ReadGameMode(svc);
  s.opponent = ReadOpponent(svc);
  s.bounce = ReadBounce(svc);
  s.selectedMap = ReadSelectedMap(svc, 1);
  return s;
}

std::string TwoDigits(int n) {
  if (n < 0) return std::to_string(n);
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace game
