/*
 * Finds the match running in a scene and supplies its settings, falling back to the stored ones
 * when no match is found.
 */
#include "game/state/MatchHost.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/state/StoredSettings.h"

namespace game {

engine::Handle<MatchHost> FindMatchHandle(const engine::Scene& scene) {
  return engine::Handle<MatchHost>::Of(scene.Find("$GameManager"));
}

MatchHost* FindMatchHost(const engine::Scene& scene) { return FindMatchHandle(scene).Get(scene); }

MatchSettings SettingsOf(const engine::Component& asking) {
  if (MatchHost* host = FindMatchHost(asking.GetScene())) return host->Settings();
  const engine::Services& svc = asking.Svc();
  MatchSettings s;
  s.mode = ReadGameMode(svc);
  s.opponent = ReadOpponent(svc);
  s.bounce = ReadBounce(svc);
  // With no match to name the court, map 1 stands in for a stored 0 or an unusable number.
  s.selectedMap = ReadSelectedMap(svc, 1);
  return s;
}

std::string TwoDigits(int n) {
  // Negative numbers stay unpadded: -1 gives "-1", not "0-1".
  if (n < 0) return std::to_string(n);
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace game
