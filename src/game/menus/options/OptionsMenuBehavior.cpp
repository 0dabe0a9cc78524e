#include "game/menus/options/OptionsMenuBehavior.h"

#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/menus/backdrop/ScanLinesBehaviours.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {
namespace {

engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// A switch's label and the shadow printed under it.
void ShowLabel(engine::Scene& scene, const std::string& label, const std::string& text) {
  SetText(scene, label, text);
  SetText(scene, label + "Shadow", text);
}

void ShowLook(engine::Scene& scene, const char* button, bool on) {
  GenericMenuButtonBehavior* b = FindButton(scene, button);
  if (!b) return;
  if (on)
    b->SetSpriteOn();
  else
    b->SetSpriteOff();
}

}  // namespace

void OptionsMenuBehavior::Start() {
  engine::Scene& scene = GetScene();
  _gameTitle = IdOf(scene.Find("Game"));
  _graphicsTitle = IdOf(scene.Find("Graphics"));
  _audioTitle = IdOf(scene.Find("Audio"));
  _gameButtons = IdOf(scene.Find("GameButtons"));
  _graphicsButtons = IdOf(scene.Find("GraphicsButtons"));
  _audioButtons = IdOf(scene.Find("AudioButtons"));
  _scanLinesObject = IdOf(scene.Find("ScanLines"));  // from the first screen on; absent when started here
  _whyAdsContent = IdOf(scene.Find("WhyAdsContent"));

  // A two-state value is kept as stored, so one no switch writes shows off and the first tap
  // turns it on; the scan lines go through their checked reader.
  auto readSwitch = [this](const char* key) {
    const int value = Svc().store ? Svc().store->GetInt(key, 1) : 1;
    if (value != 0 && value != 1)
      Svc().Log("options: stored " + std::string(key) + " = " + std::to_string(value) + " is not 0 or 1; shown off");
    return value;
  };
  _ads = readSwitch(keys::Ads);
  _vibrations = readSwitch(keys::Vibrations);
  _scanlines = ReadScanLines(Svc());
  _screenShake = readSwitch(keys::ScreenShake);
  _music = readSwitch(keys::Music);
  _effects = readSwitch(keys::Effects);

  using Op = void (OptionsMenuBehavior::*)();
  const std::array<std::pair<const char*, Op>, 6> switches = {{
      {"AdsButtonBackground", &OptionsMenuBehavior::SetAds},
      {"VibrationsButtonBackground", &OptionsMenuBehavior::SetVibrations},
      {"ScanlinesButtonBackground", &OptionsMenuBehavior::SetScanlines},
      {"ScreenShakeButtonBackground", &OptionsMenuBehavior::SetScreenShake},
      {"MusicButtonBackground", &OptionsMenuBehavior::SetMusic},
      {"EffectsButtonBackground", &OptionsMenuBehavior::SetEffects},
  }};
  // showing what was read also writes it, so keys never set are stored with their defaults
  _init = true;
  for (const auto& entry : switches) (this->*entry.second)();
  _init = false;
  for (const auto& entry : switches) {
    const Op op = entry.second;  // a plain copy: not every compiler captures a structured binding
    BindButton(scene, entry.first, [this, op] { (this->*op)(); });
  }
  StartRoutine(InitiateLeft());
}

engine::Routine OptionsMenuBehavior::InitiateLeft() {
  const std::array<std::pair<engine::ObjectId, const char*>, 6> rows = {{
      {_gameTitle, "CharSelLeftToRight"},
      {_gameButtons, "LeftOut-RightMiddle"},
      {_graphicsTitle, "CharSelLeftToRight"},
      {_graphicsButtons, "LeftOut-RightMiddle"},
      {_audioTitle, "CharSelLeftToRight"},
      {_audioButtons, "LeftOut-RightMiddle"},
  }};
  for (size_t i = 0; i < rows.size(); ++i) {
    PlayAnimation(rows[i].first, rows[i].second);
    // the note on the recommendations comes in well after the switches have settled
    co_await engine::Wait(i + 1 < rows.size() ? 0.05 : 1.0);
  }
  PlayAnimation(_whyAdsContent, "LeftOut-RightMiddle");
}

void OptionsMenuBehavior::PlayAnimation(engine::ObjectId id, const std::string& state) const {
  if (engine::SceneObject* o = GetScene().Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

void OptionsMenuBehavior::Store(const char* key, int value) const {
  if (engine::SettingsStore* store = Svc().store) store->SetInt(key, value);
}

bool OptionsMenuBehavior::Toggle(int& value, const char* button, const char* label) {
  if (!_init) value = value == 1 ? 0 : 1;
  const bool on = value == 1;
  // what the switch shows is what gets stored: a stray value is written back as off
  if (!on) value = 0;
  ShowLabel(GetScene(), label, on ? "ON" : "OFF");
  ShowLook(GetScene(), button, on);
  return on;
}

void OptionsMenuBehavior::SetAds() {
  Toggle(_ads, "AdsButtonBackground", "AdsButtonText");
  Store(keys::Ads, _ads);
}

void OptionsMenuBehavior::SetVibrations() {
  Toggle(_vibrations, "VibrationsButtonBackground", "VibrationsButtonText");
  Store(keys::Vibrations, _vibrations);
}

void OptionsMenuBehavior::SetScreenShake() {
  Toggle(_screenShake, "ScreenShakeButtonBackground", "ScreenShakeButtonText");
  Store(keys::ScreenShake, _screenShake);
}

void OptionsMenuBehavior::SetEffects() {
  Toggle(_effects, "EffectsButtonBackground", "EffectsButtonText");
  Store(keys::Effects, _effects);
}

void OptionsMenuBehavior::SetMusic() {
  const bool on = Toggle(_music, "MusicButtonBackground", "MusicButtonText");
  // the tune playing behind the menus follows at once; a copy that is giving way is skipped
  for (engine::SceneObject* o : GetScene().FindAllWithTag("MenuBackground")) {
    auto* backdrop = o->Get<MenuBackgroundBehavior>();
    if (!backdrop || backdrop->IsDuplicate()) continue;
    if (engine::MusicSource* m = backdrop->Music()) m->SetVolume(on ? 1.0f : 0.0f);
  }
  Store(keys::Music, _music);
}

void OptionsMenuBehavior::SetScanlines() {
  if (!_init) _scanlines = _scanlines >= kMaxScanLines ? 0 : _scanlines + 1;
  const bool on = _scanlines > 0;
  ShowLabel(GetScene(), "ScanlinesButtonText", on ? std::to_string(_scanlines) : "OFF");
  ShowLook(GetScene(), "ScanlinesButtonBackground", on);
  if (engine::SceneObject* lines = GetScene().Live(_scanLinesObject))
    if (auto* overlay = lines->Get<ScanLinesBehaviours>()) overlay->SetOpacity(static_cast<float>(_scanlines) * 0.1f);
  Store(keys::ScanLines, _scanlines);
}

}  // namespace game
