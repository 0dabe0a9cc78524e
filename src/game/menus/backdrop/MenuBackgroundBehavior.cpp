#include "game/menus/backdrop/MenuBackgroundBehavior.h"

#include <cmath>
#include <string>

#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TiledSurface.h"
#include "engine/time/Clock.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"

namespace game {

namespace {
constexpr const char* kTag = "MenuBackground";
constexpr const char* kLayer = "Background";

// Offsets are kept within one repeat: the picture looks the same a whole repeat on, and a
// small number keeps its precision however long the menus stay open.
float Wrap(float v) { return v - std::floor(v); }
}  // namespace

engine::TiledSurface* MenuBackgroundBehavior::Surface() const { return Object().Get<engine::TiledSurface>(); }
engine::MusicSource* MenuBackgroundBehavior::Music() const { return Object().Get<engine::MusicSource>(); }

void MenuBackgroundBehavior::Awake() {
  engine::Scene& scene = GetScene();
  if (!IsAdSceneBackground) scene.DontDestroyOnLoad(&Object());
  // A backdrop that came from an earlier screen is already here: this screen's own copy
  // gives way at once, before it is drawn or its tune starts even for one frame.
  const auto all = scene.FindAllWithTag(kTag);
  if (all.empty() || all.front() == &Object()) return;
  _isDuplicate = true;
  if (engine::TiledSurface* s = Surface()) s->SetEnabled(false);
  if (engine::MusicSource* m = Music()) m->PlayOnStart = false;
  scene.Destroy(&Object());
}

void MenuBackgroundBehavior::Start() {
  if (_isDuplicate) return;
  engine::TiledSurface* surface = Surface();
  const engine::Vec3 scale = Object().LossyScale();
  const engine::Vec2 quad = surface ? surface->Size : engine::Vec2{1, 1};
  _originalWidth = std::fabs(scale.x * quad.x);
  _originalHeight = std::fabs(scale.y * quad.y);
  if (!(_originalWidth > 0) || !(_originalHeight > 0)) {
    Svc().Log("menu backdrop: '" + Object().Name() + "' has no size to take its tiles from; tiles of one unit");
    _originalWidth = _originalHeight = 1;
  }
  AdjustToCamera();
  if (surface) surface->Layer = kLayer;
  if (!ReadSwitch(Svc(), keys::Music))
    if (engine::MusicSource* m = Music()) m->SetVolume(0);
}

void MenuBackgroundBehavior::Update() {
  if (_isDuplicate) return;
  // The drift adds up frame by frame, so a change of speed carries on from where the
  // picture is instead of jumping; a stopped clock stops it.
  const double dt = Svc().clock ? Svc().clock->DeltaTime() : 0.0;
  _offset = {Wrap(_offset.x + static_cast<float>(dt) * ScrollSpeed),
             Wrap(_offset.y + static_cast<float>(dt) * ScrollSpeed * 0.5f)};
  if (engine::TiledSurface* s = Surface()) s->Offset = _offset;
  // a new screen's camera or a resized window: cover it again the way it was asked
  if (!MainCameraView(Svc()).SameAs(_fittedView)) Fit(_fitsWholeScreen);
}

void MenuBackgroundBehavior::AdjustToCamera() { Fit(true); }
void MenuBackgroundBehavior::AdjustHorizontalToCamera() { Fit(false); }

void MenuBackgroundBehavior::Fit(bool wholeScreen) {
  _fitsWholeScreen = wholeScreen;
  _fittedView = MainCameraView(Svc());
  engine::TiledSurface* surface = Surface();
  const engine::Vec2 quad = surface && surface->Size.x > 0 && surface->Size.y > 0 ? surface->Size : engine::Vec2{1, 1};
  const float width = 2 * _fittedView.HalfWidth();
  const float height = wholeScreen ? 2 * _fittedView.size : std::fabs(Object().LocalScale().y * quad.y);
  Object().SetLocalScale({width / quad.x, height / quad.y, 1});
  if (surface) surface->Tiling = {width / _originalWidth, height / _originalHeight};
}

void MenuBackgroundBehavior::PlayAudio() {
  // asked again while it plays, the tune goes on rather than starting over
  if (engine::MusicSource* m = Music(); m && !m->IsPlaying()) m->Play();
}

}  // namespace game
