/*
 * Gives menu screens a scene load that first asks the factory whether the scene exists, and one
 * test for back that covers the key and both pad bindings.
 */
#include "game/menus/title/MenuScene.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace game {

bool LoadMenuScene(const engine::Component& from, const std::string& scene) {
  engine::Scene& s = from.GetScene();
  if (s.Factory() && !s.Factory()->HasScene(scene)) {
    from.Svc().Log("menu: scene '" + scene + "' is missing");
    return false;
  }
  s.LoadScene(scene);
  return true;
}

bool BackReleased(const engine::Component& from) {
  const engine::InputState* in = from.Svc().input;
  return in && (in->BackUp() || in->ButtonUp("MenuBack") || in->ButtonUp("MenuBackP2"));
}

}  // namespace game
