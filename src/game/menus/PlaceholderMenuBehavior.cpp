#include "game/menus/PlaceholderMenuBehavior.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/store/SettingsStore.h"
#include "game/state/MatchHost.h"
#include "game/state/Enums.h"
#include "game/state/Keys.h"

namespace game {

int PlaceholderMenuBehavior::CourtNumber() const {
  const int map = Svc().store ? Svc().store->GetInt(keys::SelectedMap, 1) : 1;
  return map >= 1 && map <= 6 ? map : 1;  // random and the tutorial court are not courts to go back to
}

std::string PlaceholderMenuBehavior::CourtScene() const { return "Map" + TwoDigits(CourtNumber()); }

void PlaceholderMenuBehavior::Update() {
  if (_leaving || !Svc().input) return;
  const engine::InputState& input = *Svc().input;
  bool pressed = input.BackDown();
  for (const engine::Touch& t : input.Touches()) pressed = pressed || t.phase == engine::TouchPhase::Began;
  for (const engine::InputEvent& e : input.FrameEvents())
    pressed = pressed || e.kind == engine::InputEventKind::ButtonDown;
  if (!pressed) return;
  if (!NextScene.empty()) {
    _leaving = true;
    if (GetScene().Factory() && !GetScene().Factory()->HasScene(NextScene))
      Svc().Log("menu: scene '" + NextScene + "' is missing");
    else
      GetScene().LoadScene(NextScene);
    return;
  }
  const int court = CourtNumber();
  const std::string next = CourtScene();
  engine::Scene& scene = GetScene();
  if (scene.Factory() && !scene.Factory()->HasScene(next)) {
    Svc().Log("menu: court scene '" + next + "' is missing");
    _leaving = true;  // logged once, not every frame
    return;
  }
  _leaving = true;  // the scene changes at the end of the frame
  if (engine::SettingsStore* store = Svc().store) {
    // what comes next is a duel, whatever was played before
    store->SetInt(keys::GameMode, static_cast<int>(GameMode::Duel));
    store->SetInt(keys::SelectedMap, court);  // the court itself, when the stored one was not one
    const int opponent = store->GetInt(keys::Opponent, 0);
    if (opponent < static_cast<int>(Opponent::Player) || opponent > static_cast<int>(Opponent::Wall))
      store->SetInt(keys::Opponent, static_cast<int>(Opponent::AI));
  }
  scene.LoadScene(next);
}

}  // namespace game
