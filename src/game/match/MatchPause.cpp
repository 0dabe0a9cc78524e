// The pause: the back key, the pad's start button or a tap on the court stop the match
// under a popup; from it the player resumes or leaves for a menu.
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/court/Colliders.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/GenericHelpers.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {

void GameManagerBehavior::Update() {
  if (Svc().input && Svc().input->BackUp()) OnBackButtonPressed();
}

void GameManagerBehavior::OnBackButtonPressed() {
  if (_gameEnd) return;  // the match is over: the way off the court is already on
  if (IsPaused)
    PopupPauseReturn();
  else
    DisplayPopupPause();
}

void GameManagerBehavior::SetTimeScale(double scale) const {
  if (Svc().clock) Svc().clock->SetTimeScale(scale);
}

namespace {

// Player one's moves in the words of the controls in hand: the default keys, the first pad,
// or the buttons on the screen.
const char* MovesFor(engine::InputState::Device device) {
  switch (device) {
    case engine::InputState::Device::Keyboard:
      return "MOVE, AIM: LEFT / RIGHT\nTHROW: UP OR SPACE   LIFT: DOWN OR SHIFT";
    case engine::InputState::Device::Pad:
      return "MOVE, AIM: D-PAD OR STICK\nTHROW: A   LIFT: B OR X   RESUME: START";
    default:
      return "MOVE, AIM: THE ARROW BUTTONS\nTHROW: RIGHT BUTTON   LIFT: NEXT TO IT";
  }
}

}  // namespace

void GameManagerBehavior::DisplayPopupPause() {
  engine::Scene& scene = GetScene();
  if (engine::MusicSource* music = StageMusic()) music->Pause();
  SetTimeScale(0);
  IsPaused = true;
  PlayOwnSound(MenuBipReturnAudioFileID);
  engine::SceneObject* popup = OpenPopup(scene, PopupPause);
  _tmpPopup = popup ? popup->Id() : engine::ObjectId{};
  if (!popup) return;  // logged; the back key still resumes

  BindButton(scene, "Button01Background", [this] { PopupPauseReturn(); });
  if (IsHowToPlay) {
    // the tutorial came from the title: there is no other menu to go back to
    if (GenericMenuButtonBehavior* back = FindButton(scene, "Button02Background")) {
      back->PressSprite();
      back->Object().SetLocalScale({1, 1, 1});
      SetCollidersEnabled(back->Object(), false);
    }
  } else if (_settings.mode == GameMode::Duel) {
    BindButton(scene, "Button02Background", [this] { GoBackVersusMenu(); });
  } else {
    SetText(scene, "Button02Text", "Challenges");
    BindButton(scene, "Button02Background", [this] { GoBackChallengesMenu(); });
  }
  BindButton(scene, "Button03Background", [this] { GoBackTitleScreen(); });
  BindButton(scene, "PopupBackground", [this] { PopupPauseReturn(); });

  const std::string score = "SCORE: " + TwoDigits(ScorePlayerOne) + "/" + TwoDigits(ScorePlayerTwo);
  const std::string sets = "SETS: " + TwoDigits(SetPlayerOne) + "/" + TwoDigits(SetPlayerTwo);
  for (const char* name : {"Score01Text", "Score02Text"}) SetText(scene, name, score);
  for (const char* name : {"Set01Text", "Set02Text"}) SetText(scene, name, sets);
  SetText(scene, "MovesText", MovesFor(Svc().input ? Svc().input->LastDevice() : engine::InputState::Device::None));
}

void GameManagerBehavior::PopupPauseReturn() {
  if (engine::MusicSource* music = StageMusic()) music->Play();
  SetTimeScale(1);
  if (engine::SceneObject* popup = Obj(_tmpPopup)) GetScene().Destroy(popup);
  _tmpPopup = {};
  IsPaused = false;
  PlayOwnSound(MenuBipGoToAudioFileID);
}

bool GameManagerBehavior::LeaveMatchTo(const std::string& name, bool dropSavedMatch) {
  engine::Scene& scene = GetScene();
  if (scene.Factory() && !scene.Factory()->HasScene(name)) {
    // nowhere to go: the match stays paused, the other ways out still work
    Svc().Log("match: the pause leads to scene '" + name + "', which is missing");
    return false;
  }
  SetTimeScale(1);
  PlayOwnSound(MenuBipReturnAudioFileID);
  if (dropSavedMatch && Svc().store) GenericHelpers::ResetGameInProgress(*Svc().store);
  scene.LoadScene(name);
  return true;
}

void GameManagerBehavior::GoBackVersusMenu() { LeaveMatchTo("CharSelScene", true); }

void GameManagerBehavior::GoBackChallengesMenu() { LeaveMatchTo("ChallengesMenu", false); }

void GameManagerBehavior::GoBackTitleScreen() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* backdrop = IsHowToPlay ? scene.FindWithTag("MenuBackground") : nullptr;
  // the tutorial kept the menus' backdrop; the title brings its own
  if (LeaveMatchTo("TitleScene", false) && backdrop) scene.Destroy(backdrop);
}

}  // namespace game
