#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Fits the court's width to the screen and shakes the camera on wall hits and goals, unless
// the player switched the shaking off in the options.
class CameraBehavior : public engine::ComponentOf<CameraBehavior> {
 public:
  static constexpr const char* kTypeName = "CameraBehavior";

  float sceneWidth = 4;

  void Start() override;
  void Update() override;

  engine::Camera* Camera() const;  // the camera of this object
  void WallHit();
  void GoalHit(float goalYAxe);
  void ShakyCam();
  void ResetCamera();

  int PendingResets() const { return _nbReset; }
  float InitialCameraSize() const { return _initialCameraSize; }
  // Half the height of the shown part of the window, in world units, with no zoom under way.
  float ShownHalfHeight() const { return _shownHalfHeight; }

 private:
  void Fit();  // the size rule for the current screen
  bool Shakes();
  std::optional<bool> _shakes;
  int _nbReset = 0;
  float _sceneCameraSize = 4.8f;  // the scene's own size, kept when the screen is not tall
  int _fittedWidth = 0, _fittedHeight = 0;
  float _initialCameraSize = 4.8f;
  float _shownHalfHeight = 4.8f;
  engine::Vec3 _initialCameraPosition;
};

}  // namespace game
