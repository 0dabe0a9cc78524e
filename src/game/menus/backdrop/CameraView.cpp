#include "game/menus/backdrop/CameraView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace game {

CameraView MainCameraView(const engine::Services& svc) {
  CameraView v;
  if (!svc.render) return v;
  v.screenWidth = svc.render->ScreenWidth();
  v.screenHeight = svc.render->ScreenHeight();
  if (v.screenWidth > 0 && v.screenHeight > 0) v.aspect = svc.render->Aspect();
  if (svc.scene)
    if (engine::Camera* cam = svc.render->MainCamera(*svc.scene)) {
      if (cam->OrthographicSize > 0) v.size = cam->OrthographicSize;
      v.camera = cam->Object().Id();
    }
  return v;
}

}  // namespace game
