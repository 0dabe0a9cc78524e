#pragma once
#include "engine/core/Component.h"
#include "game/menus/backdrop/CameraView.h"

namespace game {

// The old-screen lines over the whole picture, on every screen from the first one on; the
// options set how dark they are.
class ScanLinesBehaviours : public engine::ComponentOf<ScanLinesBehaviours> {
 public:
  static constexpr const char* kTypeName = "ScanLinesBehaviours";

  void Awake() override;
  void Start() override;
  void Update() override;

  void AdjustHorizontalToCamera();
  // 0 (no lines) to 1 (black lines); the stored level is tenths of it.
  void SetOpacity(float opacity);

 private:
  CameraView _fittedView;
};

}  // namespace game
