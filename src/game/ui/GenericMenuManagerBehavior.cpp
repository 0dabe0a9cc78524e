#include "game/ui/GenericMenuManagerBehavior.h"

#include <array>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "game/state/CustomAudio.h"
#include "game/ui/GenericMenuButtonBehavior.h"

namespace game {

namespace {

constexpr const char* kTag = "GenericMenu";

// The menu sounds in load order, and where each id is kept.
using IdField = int GenericMenuManagerBehavior::*;
struct SoundSlot {
  const char* file;
  IdField field;
};
constexpr std::array<SoundSlot, 8> kSounds = {{
    {"MenuBipDefault.mp3", &GenericMenuManagerBehavior::MenuBipDefaultAudioFileID},
    {"MenuBipGoTo.mp3", &GenericMenuManagerBehavior::MenuBipGoToAudioFileID},
    {"MenuBipSelect.mp3", &GenericMenuManagerBehavior::MenuBipSelectAudioFileID},
    {"MenuBipConfirm.mp3", &GenericMenuManagerBehavior::MenuBipConfirmAudioFileID},
    {"MenuBipReturn.mp3", &GenericMenuManagerBehavior::MenuBipReturnAudioFileID},
    {"SwitchTVON.mp3", &GenericMenuManagerBehavior::SwitchTVONFileID},
    {"NamePresentation.mp3", &GenericMenuManagerBehavior::NamePresentationFileID},
    {"BorderMovement.mp3", &GenericMenuManagerBehavior::BorderMovementFileID},
}};

}  // namespace

void GenericMenuManagerBehavior::Awake() {
  // it survives alone: the rest of the menu system it came with belongs to its scene
  if (Object().Parent()) Object().SetParent(nullptr);
  GetScene().DontDestroyOnLoad(&Object());
}

void GenericMenuManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  std::vector<engine::SceneObject*> menus = scene.FindAllWithTag(kTag);
  if (menus.size() >= 2) {
    // one came before: it keeps its sounds and key choice, and takes this scene's way back
    for (engine::SceneObject* o : menus)
      if (auto* m = o->Get<GenericMenuManagerBehavior>()) m->BackSceneName = BackSceneName;
    _isRemoving = true;
    scene.Destroy(&Object());
    return;
  }
  _isSurvivor = true;
  if (engine::AudioBackend* audio = Svc().audio) {
    _pool = audio->CreatePool(kPoolStreams);
    _hasMadeAudioPool = true;
  }
  HandleBackButton();
  LoadSounds();
}

void GenericMenuManagerBehavior::LoadSounds() {
  engine::AudioBackend* audio = Svc().audio;
  if (!audio) return;
  for (const SoundSlot& s : kSounds) this->*(s.field) = audio->LoadSound(_pool, s.file);
}

void GenericMenuManagerBehavior::OnSceneLoaded(const std::string&) {
  // only the survivor listens; a newcomer has not started yet when its scene loads
  if (_isSurvivor) HandleBackButton();
}

void GenericMenuManagerBehavior::Update() {
  if (!_isSurvivor || NoBackScene || !Svc().input) return;
  const engine::InputState& in = *Svc().input;
  if (in.BackUp() || in.ButtonUp("MenuBack") || in.ButtonUp("MenuBackP2")) OnBackButtonPressed();
}

void GenericMenuManagerBehavior::OnDestroy() {
  if (!_hasMadeAudioPool) return;
  if (engine::AudioBackend* audio = Svc().audio) {
    for (const SoundSlot& s : kSounds) audio->UnloadSound(this->*(s.field));
    audio->ReleasePool(_pool);
  }
  _hasMadeAudioPool = false;
}

void GenericMenuManagerBehavior::HandleBackButton() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* back = scene.Find("BackButton");
  _backButton = back ? back->Id() : engine::ObjectId{};
  auto* button = back ? back->Get<GenericMenuButtonBehavior>() : nullptr;
  if (!button) return;
  // through the handle: the button may outlive this manager (the loading screen removes it)
  const engine::ObjectId self = Object().Id();
  engine::Scene* s = &scene;
  button->buttonDelegate = [s, self] {
    if (engine::SceneObject* o = s->Live(self))
      if (auto* m = o->Get<GenericMenuManagerBehavior>()) m->OnBackButtonPressed();
  };
}

void GenericMenuManagerBehavior::OnBackButtonPressed() {
  if (BackSceneName.empty()) return;
  engine::Scene& scene = GetScene();
  if (scene.Factory() && !scene.Factory()->HasScene(BackSceneName)) {
    Svc().Log("menu: the way back leads to no scene ('" + BackSceneName + "')");
    return;
  }
  scene.LoadScene(BackSceneName);
  PlaySound(MenuBipReturnAudioFileID);
}

void GenericMenuManagerBehavior::PlaySound(int id) const { CustomAudio::PlayEffect(Svc(), id, 1); }

}  // namespace game
