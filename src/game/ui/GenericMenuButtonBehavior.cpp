#include "game/ui/GenericMenuButtonBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPressed{0.8f, 0.8f, 0.8f, 1};
}  // namespace

void GenericMenuButtonBehavior::Start() {
  if (ButtonSound == ButtonSoundType::NoSound) return;
  if (GenericMenuManagerBehavior* m = FindMenuManager(GetScene())) _genericMenuManager = m->Object().Id();
}

engine::SpriteRenderer* GenericMenuButtonBehavior::SpriteView() const { return Object().Get<engine::SpriteRenderer>(); }

void GenericMenuButtonBehavior::PressSprite() {
  engine::SpriteRenderer* view = SpriteView();
  if (!view) return;
  StretchOnPress();
  view->Tint = kPressed;
}

void GenericMenuButtonBehavior::StretchOnPress() {
  Object().SetLocalScale({1.05f, 0.9f, 1});
  Invoke("ResetStretch", 0.1, &GenericMenuButtonBehavior::ResetStretch);
  _stretchFramesLeft = 6;  // 0.1 s of frames, for a press while the game's clock stands still
}

void GenericMenuButtonBehavior::ResetStretch() {
  Object().SetLocalScale({1, 1, 1});
  _stretchFramesLeft = 0;
}

// A pause popup's buttons are pressed with time stopped, when the scheduled reset waits too:
// frames still pass, so they undo the squash.
void GenericMenuButtonBehavior::Update() {
  if (_stretchFramesLeft <= 0) return;
  const engine::Clock* clock = Svc().clock;
  if (clock && clock->TimeScale() > 0) return;  // the scheduled reset comes in time
  if (--_stretchFramesLeft == 0) {
    CancelInvoke("ResetStretch");
    ResetStretch();
  }
}

void GenericMenuButtonBehavior::ShowSprite(const engine::SpriteRef& sprite) {
  engine::SpriteRenderer* view = SpriteView();
  if (!view) return;
  view->Tint = kWhite;
  view->Sprite = sprite;
}

void GenericMenuButtonBehavior::SetSpriteOn() { ShowSprite(SpriteOn); }
void GenericMenuButtonBehavior::SetSpriteOff() { ShowSprite(SpriteOff); }

void GenericMenuButtonBehavior::SwitchSprite() {
  engine::SpriteRenderer* view = SpriteView();
  if (!view) return;
  ShowSprite(view->Sprite == SpriteOn ? SpriteOff : SpriteOn);
}

void GenericMenuButtonBehavior::DoAction() {
  if (engine::SpriteRenderer* view = SpriteView()) view->Tint = kWhite;
  if (Action == GenericTapAction::GoTo) {
    engine::Scene& scene = GetScene();
    if (NextSceneName.empty() || (scene.Factory() && !scene.Factory()->HasScene(NextSceneName))) {
      Svc().Log("menu: button '" + Object().Name() + "' leads to no scene ('" + NextSceneName + "')");
      return;
    }
    scene.LoadScene(NextSceneName);
  } else {
    if (!buttonDelegate) return;  // nothing bound: silent
    // the delegate may rebind this very button: call a copy
    std::function<void()> fn = buttonDelegate;
    fn();
  }
  PlayButtonSound();
}

void GenericMenuButtonBehavior::PlayButtonSound() {
  if (ButtonSound != ButtonSoundType::MenuBipGoTo) return;
  engine::SceneObject* o = GetScene().Live(_genericMenuManager);
  GenericMenuManagerBehavior* m = o ? o->Get<GenericMenuManagerBehavior>() : nullptr;
  if (!m || m->IsRemoving()) {
    m = FindMenuManager(GetScene());  // the one found at start has gone since
    if (m) _genericMenuManager = m->Object().Id();
  }
  if (m) m->PlaySound(m->MenuBipGoToAudioFileID);
}

}  // namespace game
