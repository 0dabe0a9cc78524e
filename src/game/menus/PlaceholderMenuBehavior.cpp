/*
 * Leaves the screen on the first new press. Update gathers the back key, touches that began and
 * buttons that went down this frame, then loads the scene Destination names.
 */
#include "game/menus/PlaceholderMenuBehavior.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "game/state/Enums.h"
#include "game/state/Keys.h"
#include "engine/store/SettingsStore.h"

namespace game {

std::string PlaceholderMenuBehavior::Destination() const {
  if (!NextScene.empty()) return NextScene;
  // Without a store the mode is 0, the same value a missing key gives.
  const int mode = Svc().store ? Svc().store->GetInt(keys::GameMode, 0) : 0;
  return mode == static_cast<int>(GameMode::Duel) ? "CharSelScene" : "ChallengesMenu";
}

void PlaceholderMenuBehavior::Update() {
  if (_leaving || !Svc().input) return;
  const engine::InputState& input = *Svc().input;
  bool pressed = input.BackDown();
  for (const engine::Touch& t : input.Touches()) pressed = pressed || t.phase == engine::TouchPhase::Began;
  for (const engine::InputEvent& e : input.FrameEvents())
    pressed = pressed || e.kind == engine::InputEventKind::ButtonDown;
  if (!pressed) return;
  _leaving = true;  // once: the scene changes at the end of the frame, or it is missing
  const std::string next = Destination();
  engine::Scene& scene = GetScene();
  // Without a factory the check is skipped and the load is tried anyway. After a missing scene
  // _leaving stays true, so the line is logged once and later presses do nothing.
  if (scene.Factory() && !scene.Factory()->HasScene(next)) {
    Svc().Log("menu: scene '" + next + "' is missing");
    return;
  }
  scene.LoadScene(next);
}

}  // namespace game
