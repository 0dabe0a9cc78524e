#include "game/court/CameraBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Random.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"
#include "game/ui/UiGeometry.h"

namespace game {

engine::Camera* CameraBehavior::Camera() const { return Object().Get<engine::Camera>(); }

void CameraBehavior::Start() {
  engine::Camera* cam = Camera();
  _sceneCameraSize = cam ? cam->OrthographicSize : 4.8f;
  Fit();
  _nbReset = 0;
  _initialCameraPosition = Object().Position();
}

void CameraBehavior::Fit() {
  // without a screen the phone's portrait window is assumed
  float w = 540, h = 960;
  if (Svc().render && Svc().render->ScreenWidth() > 0 && Svc().render->ScreenHeight() > 0) {
    w = static_cast<float>(Svc().render->ScreenWidth());
    h = static_cast<float>(Svc().render->ScreenHeight());
  }
  _fittedWidth = static_cast<int>(w);
  _fittedHeight = static_cast<int>(h);
  // The rule sizes the part of the window the game is shown in; the camera then covers the
  // whole window at that scale, so the frame around a landscape column has its world too.
  const ShownArea shown = ShownAreaOf(w, h);
  engine::Camera* cam = Camera();
  const float s = sceneWidth / shown.width * 0.5f * shown.height;
  _shownHalfHeight = s > 3.5f ? s : _sceneCameraSize;
  if (cam) cam->OrthographicSize = _shownHalfHeight * h / shown.height;
  _initialCameraSize = cam ? cam->OrthographicSize : 4.8f;
}

void CameraBehavior::Update() {
  // a resized window keeps the court fitting, once no shake or zoom is under way
  if (_nbReset != 0 || !Svc().render) return;
  if (Svc().render->ScreenWidth() == _fittedWidth && Svc().render->ScreenHeight() == _fittedHeight) return;
  Fit();
}

bool CameraBehavior::Shakes() {
  // read at the first kick, so a bad value is logged once per scene and not at every hit
  if (!_shakes) _shakes = ReadSwitchOn(Svc(), keys::ScreenShake);
  return *_shakes;
}

void CameraBehavior::WallHit() {
  if (!Shakes()) return;
  if (engine::Camera* cam = Camera()) cam->OrthographicSize -= 0.04f;
  ++_nbReset;
  Invoke("ResetCamera", 0.1, &CameraBehavior::ResetCamera);
}

void CameraBehavior::GoalHit(float) {
  if (!Shakes()) return;
  _nbReset = 5;
  if (engine::Camera* cam = Camera()) cam->OrthographicSize -= 0.04f;
  ShakyCam();
}

void CameraBehavior::ShakyCam() {
  float u = 0, v = 0;
  if (Svc().random) {
    u = Svc().random->Range(-0.1f, 0.1f);
    v = Svc().random->Range(-0.1f, 0.1f);
  }
  Object().SetPosition({u, v, 0});
  const bool last = _nbReset == 1;
  --_nbReset;
  if (last)
    Invoke("ResetCamera", 0.1, &CameraBehavior::ResetCamera);
  else
    Invoke("ShakyCam", 0.1, &CameraBehavior::ShakyCam);
}

void CameraBehavior::ResetCamera() {
  --_nbReset;
  if (_nbReset >= 1) return;
  if (engine::Camera* cam = Camera()) cam->OrthographicSize = _initialCameraSize;
  Object().SetPosition(_initialCameraPosition);
}

}  // namespace game
