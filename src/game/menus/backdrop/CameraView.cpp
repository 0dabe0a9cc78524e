/*
 * Reads the current view from the render system and the scene's main camera, keeping the defaults
 * of CameraView for whatever is not there.
 */
#include "game/menus/backdrop/CameraView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/UiGeometry.h"

namespace game {

CameraView MainCameraView(const engine::Services& svc) {
  CameraView v;
  if (!svc.render) return v;
  v.screenWidth = svc.render->ScreenWidth();
  v.screenHeight = svc.render->ScreenHeight();
  float shownPart = 1;
  if (v.screenWidth > 0 && v.screenHeight > 0) {
    v.aspect = svc.render->Aspect();
    const ShownArea shown = ShownAreaOf(static_cast<float>(v.screenWidth), static_cast<float>(v.screenHeight));
    v.shownAspect = shown.Aspect();
    // The shown part scales the camera's size: 720 of 960 pixels give 0.75, so a size of 4.8
    // becomes a shownSize of 3.6.
    shownPart = shown.height / static_cast<float>(v.screenHeight);
  } else {
    v.shownAspect = v.aspect;
  }
  if (svc.scene)
    if (engine::Camera* cam = svc.render->MainCamera(*svc.scene)) {
      // A size of zero or less would collapse everything fitted to the view, so the default stays.
      if (cam->OrthographicSize > 0) v.size = cam->OrthographicSize;
      v.camera = cam->Object().Id();
    }
  v.shownSize = v.size * shownPart;
  return v;
}

}  // namespace game
