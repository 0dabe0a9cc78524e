#pragma once
#include "engine/core/ObjectId.h"

namespace engine {
struct Services;
}

namespace game {

// What the main camera shows: its orthographic size (half the visible height) and the
// screen's aspect (width over height), and the same for the part of the window the game is
// shown in, which leaves out the frame of a landscape window. Without a camera or a screen
// the phone's portrait window at the courts' size is assumed.
struct CameraView {
  float size = 4.8f;
  float aspect = 540.0f / 960.0f;
  engine::ObjectId camera;  // the camera's object, none when there is no camera
  int screenWidth = 540, screenHeight = 960;
  float shownSize = 4.8f;
  float shownAspect = 540.0f / 960.0f;

  float HalfWidth() const { return size * aspect; }
  float ShownHalfWidth() const { return shownSize * shownAspect; }
  // Another camera, another zoom or another window: what was fitted to the old view is off.
  bool SameAs(const CameraView& o) const {
    return size == o.size && aspect == o.aspect && camera == o.camera && screenWidth == o.screenWidth &&
           screenHeight == o.screenHeight;
  }
};

CameraView MainCameraView(const engine::Services& svc);

}  // namespace game
