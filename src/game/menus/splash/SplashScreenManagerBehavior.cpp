/*
 * Runs the opening as a chain of stages, where SwitchTVON, DisplayVexlor and DisplayName each
 * raise a flag and the first two schedule their successor with Invoke. The flags are never
 * lowered, so a stage reached first by a touch and then by its timer does its work once. Update
 * reads the flags to find the stage a touch should bring on. DisplayName schedules nothing; from
 * there a touch runs PlayTitleAnimation, whose timer ends in GoToTitle and the scene load. Start
 * has to come first, because it fills in the object ids and raises the first flag.
 */
#include "game/menus/splash/SplashScreenManagerBehavior.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TiledSurface.h"
#include "engine/store/SettingsStore.h"
#include "game/court/CameraBehavior.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/state/Keys.h"
#include "game/state/LaunchChoices.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {

namespace {
// Each delay counts from the stage that schedules the next: left untouched, the name appears 1.0 +
// 1.0 + 3.5 = 5.5 after Start.
constexpr double kDarkScreen = 1.0;  // before the set switches on
constexpr double kSwitchedOn = 1.0;  // the backdrop alone, before the caption
constexpr double kCaption = 3.5;     // the caption fades in and out
constexpr double kOpening = 0.5;     // the borders open, then the title
constexpr float kSlowScroll = 0.05f;
// Opposite in sign to the other two speeds, and twenty times the size of kSlowScroll.
constexpr float kOpeningScroll = -1.0f;
constexpr float kMenuScroll = 0.25f;

// A missing object gives an empty id, which Live later turns into null, so a scene lacking one of
// the names still plays the rest.
engine::ObjectId IdOf(engine::Scene& scene, const char* name) {
  engine::SceneObject* o = scene.Find(name);
  return o ? o->Id() : engine::ObjectId{};
}
}  // namespace

// Ids are kept instead of pointers and resolved at each use, so callers must test the result every
// time.
engine::SceneObject* SplashScreenManagerBehavior::Live(engine::ObjectId id) const {
  return id ? GetScene().Live(id) : nullptr;
}

MenuBackgroundBehavior* SplashScreenManagerBehavior::Backdrop() const {
  engine::SceneObject* o = Live(_movingBackground);
  return o ? o->Get<MenuBackgroundBehavior>() : nullptr;
}

void SplashScreenManagerBehavior::Start() {
  WipeStoreOnFirstLaunch();
  engine::Scene& scene = GetScene();
  _borderTop = IdOf(scene, "BorderTop");
  _borderBot = IdOf(scene, "BorderBot");
  _touchToStart = IdOf(scene, "TouchToStart");
  _gameName = IdOf(scene, "GameName");
  _vexlorPresents = IdOf(scene, "VexlorPresents");
  _movingBackground = IdOf(scene, "MovingBackground");
  _blackBackground = IdOf(scene, "BlackBackground");
  _camera = IdOf(scene, "Camera");
  // Until this is raised, Update finds no stage to move on from and a touch does nothing.
  _isDuringStart = true;
  Invoke("SwitchTVON", kDarkScreen, &SplashScreenManagerBehavior::SwitchTVON);
}

void SplashScreenManagerBehavior::WipeStoreOnFirstLaunch() {
  engine::SettingsStore* store = Svc().store;
  if (!store) return;
  // The fallback is 1, so a store that has never held the key counts as a first launch.
  const int firstTime = store->GetInt(keys::FirstTime, 1);
  if (firstTime == 0) return;
  if (firstTime != 1) {
    // not a value this game writes: keeping the player's progress is the safe reading
    Svc().Log("splash: stored FirstTime " + std::to_string(firstTime) + " is not 0 or 1; the settings are kept");
    return;
  }
  // The wipe comes before the write below; the other way round it would take the launch's settings
  // and the mark with it.
  store->DeleteAll();
  // What this launch was told to write goes back in, in one write with the mark that the
  // first launch is done; a launch told FirstTime=1 still ends its own first launch.
  std::vector<std::pair<std::string, engine::SettingsStore::Value>> values;
  for (LaunchSetting& s : ReadLaunchSettings(Svc()))
    if (s.first != keys::FirstTime) values.push_back(std::move(s));
  values.push_back({keys::FirstTime, 0});
  store->SetValues(values);
}

bool SplashScreenManagerBehavior::TouchedThisFrame() const {
  const engine::InputState* input = Svc().input;
  if (!input) return false;
  // Only a finger coming down counts, so one held across several frames skips a single stage and
  // not one per frame.
  for (const engine::Touch& t : input->Touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  // on the desktop any key or pad button does what a touch does; the back key stays the back key
  for (const engine::InputEvent& e : input->FrameEvents())
    if (e.kind == engine::InputEventKind::ButtonDown) return true;
  return false;
}

// The latest stage is tested first because earlier flags stay up. With both _isDuringStart and
// _isDuringTVON raised, asking for the start first would call SwitchTVON again, which returns at
// once, and touches would never get past it.
void SplashScreenManagerBehavior::Update() {
  if (!TouchedThisFrame()) return;
  if (_isDuringLogo)
    PlayTitleAnimation();
  else if (_isDuringVexlor)
    DisplayName();
  else if (_isDuringTVON)
    DisplayVexlor();
  else if (_isDuringStart)
    SwitchTVON();
}

void SplashScreenManagerBehavior::SwitchTVON() {
  // Nothing here cancels the timer set in Start, so after an early touch it still calls this
  // method and must be turned away.
  if (_isDuringTVON) return;
  _isDuringTVON = true;
  PlaySound(Sound::SwitchTVON);
  if (engine::SceneObject* black = Live(_blackBackground)) black->SetActive(false);
  if (engine::SceneObject* flash = GetScene().Find("TVFlash"))
    if (auto* anim = flash->Get<engine::Animator>()) anim->Play("SwitchOn");
  if (MenuBackgroundBehavior* backdrop = Backdrop()) {
    if (engine::TiledSurface* surface = backdrop->Surface()) surface->SetEnabled(true);
    backdrop->AdjustHorizontalToCamera();
    backdrop->ScrollSpeed = kSlowScroll;
  }
  // Counted from now, so a touch that brought this stage forward moves the following ones forward
  // too.
  Invoke("DisplayVexlor", kSwitchedOn, &SplashScreenManagerBehavior::DisplayVexlor);
}

void SplashScreenManagerBehavior::DisplayVexlor() {
  if (_isDuringVexlor) return;
  _isDuringVexlor = true;
  Play(_vexlorPresents, "FadeInAndOut");
  Invoke("DisplayName", kCaption, &SplashScreenManagerBehavior::DisplayName);
}

void SplashScreenManagerBehavior::DisplayName() {
  if (_isDuringLogo) return;
  _isDuringLogo = true;
  PlaySound(Sound::NamePresentation);
  // A touch can come before the caption has finished fading, so the caption is switched off
  // outright.
  if (engine::SceneObject* caption = Live(_vexlorPresents)) caption->SetActive(false);
  if (engine::SceneObject* name = Live(_gameName))
    if (auto* sprite = name->Get<engine::SpriteRenderer>()) sprite->SetEnabled(true);
  if (engine::SceneObject* prompt = Live(_touchToStart))
    if (auto* text = prompt->Get<engine::TextLabel>()) text->SetEnabled(true);
}

void SplashScreenManagerBehavior::PlayTitleAnimation() {
  ShakeCamera();
  PlaySound(Sound::BorderMovement);
  // The backdrop is optional here, and both uses below test it, so the borders and the title load
  // go on without it.
  MenuBackgroundBehavior* backdrop = Backdrop();
  if (backdrop) backdrop->PlayAudio();
  if (engine::SceneObject* prompt = Live(_touchToStart)) prompt->SetActive(false);
  Play(_borderTop, "BorderGoesUp");
  Play(_borderBot, "BorderGoesDown");
  Play(_gameName, "GameNameGoesUp");
  if (backdrop) backdrop->ScrollSpeed = kOpeningScroll;
  Invoke("GoToTitle", kOpening, &SplashScreenManagerBehavior::GoToTitle);
}

void SplashScreenManagerBehavior::GoToTitle() {
  if (_isLeaving) return;
  if (MenuBackgroundBehavior* backdrop = Backdrop()) {
    backdrop->AdjustToCamera();
    backdrop->ScrollSpeed = kMenuScroll;
  }
  ShakeCamera();
  engine::Scene& scene = GetScene();
  // Raised before the scene is looked up, so a missing title scene is also logged just once.
  _isLeaving = true;
  // With no factory there is nothing to ask, and the load is simply attempted.
  if (scene.Factory() && !scene.Factory()->HasScene(kTitleScene)) {
    Svc().Log(std::string("splash: the scene '") + kTitleScene + "' is missing; staying here");
    return;
  }
  scene.LoadScene(kTitleScene);
}

void SplashScreenManagerBehavior::Play(engine::ObjectId id, const std::string& state) const {
  if (engine::SceneObject* o = Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

void SplashScreenManagerBehavior::ShakeCamera() const {
  if (engine::SceneObject* cam = Live(_camera))
    if (auto* behavior = cam->Get<CameraBehavior>()) behavior->WallHit();
}

// The enum only picks which of the manager's sound ids to use; the ids themselves stay with the
// manager.
void SplashScreenManagerBehavior::PlaySound(Sound sound) const {
  // the menu sounds belong to the menu manager; without one the opening plays silent
  const GenericMenuManagerBehavior* menu = FindMenuManager(GetScene());
  if (!menu) return;
  switch (sound) {
    case Sound::SwitchTVON: menu->PlaySound(menu->SwitchTVONFileID); break;
    case Sound::NamePresentation: menu->PlaySound(menu->NamePresentationFileID); break;
    case Sound::BorderMovement: menu->PlaySound(menu->BorderMovementFileID); break;
  }
}

}  // namespace game
