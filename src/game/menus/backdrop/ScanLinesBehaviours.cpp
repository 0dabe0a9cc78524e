/*
 * Keeps an overlay sprite as wide as the camera's view and sets its opacity from the stored
 * scan-line level. Start applies both once; after that Update compares the current view with the
 * one last fitted and rescales only when they differ.
 */
#include "game/menus/backdrop/ScanLinesBehaviours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredSettings.h"

namespace game {

void ScanLinesBehaviours::Awake() { GetScene().DontDestroyOnLoad(&Object()); }

void ScanLinesBehaviours::Start() {
  // A stored level of 3 gives an opacity of 0.3; SetOpacity clamps results outside 0 to 1.
  SetOpacity(static_cast<float>(ReadScanLines(Svc())) * 0.1f);
  AdjustHorizontalToCamera();
}

void ScanLinesBehaviours::Update() {
  // the overlay lives on through every screen: each new camera or window size gets it again
  if (!MainCameraView(Svc()).SameAs(_fittedView)) AdjustHorizontalToCamera();
}

void ScanLinesBehaviours::AdjustHorizontalToCamera() {
  _fittedView = MainCameraView(Svc());
  const engine::Vec3 s = Object().LocalScale();
  // A view reaching 5 units to each side of its centre gives an x scale of 10; the height keeps
  // its value.
  Object().SetLocalScale({2 * _fittedView.HalfWidth(), s.y, 1});
}

void ScanLinesBehaviours::SetOpacity(float opacity) {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (engine::SpriteRenderer* sprite = Object().Get<engine::SpriteRenderer>()) sprite->Tint = {1, 1, 1, opacity};
  Svc().Log("\t[DEBGUG]\tScanLines Opacity set to " + std::to_string(static_cast<int>(std::lround(opacity * 100))) +
            "%.");
}

}  // namespace game
