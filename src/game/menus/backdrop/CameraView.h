#pragma once
#include "engine/core/ObjectId.h"

namespace engine {
struct Services;
}

namespace game {

// What the main camera shows: its orthographic size (half the visible height) and the
// screen's aspect (width over height). Without a camera or a screen the phone's portrait
// window at the courts' size is assumed.
struct CameraView {
  float size = 4.8f;
  float aspect = 540.0f / 960.0f;
  engine::ObjectId camera;  // the camera's object, none when there is no camera
  int screenWidth = 540, screenHeight = 960;

  float HalfWidth() const { return size * aspect; }
  // Another camera, another zoom or another window: what was fitted to the old view is off.
  bool SameAs(const CameraView& o) const {
    return size == o.size && aspect == o.aspect && camera == o.camera && screenWidth == o.screenWidth &&
           screenHeight == o.screenHeight;
  }
};

CameraView MainCameraView(const engine::Services& svc);

}  // namespace game
