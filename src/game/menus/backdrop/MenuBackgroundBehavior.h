#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/menus/backdrop/CameraView.h"

namespace engine {
class MusicSource;
class TiledSurface;
}  // namespace engine

namespace game {

// The scrolling picture behind every menu, with the menu music on the same object. One copy
// lives on from the first menu through all the others, so the picture and the tune never
// restart between screens; a later screen's own copy gives way to it.
class MenuBackgroundBehavior : public engine::ComponentOf<MenuBackgroundBehavior> {
 public:
  static constexpr const char* kTypeName = "MenuBackgroundBehavior";

  float ScrollSpeed = 0;  // texture repeats per second along x; half of it along y
  bool IsAdSceneBackground = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The whole screen, or the screen's width only (the height stays as it is). Either way
  // the texture's tiles keep their world size, so every screen shows them equally dense.
  void AdjustToCamera();
  void AdjustHorizontalToCamera();
  void PlayAudio();

  engine::TiledSurface* Surface() const;
  engine::MusicSource* Music() const;
  bool IsDuplicate() const { return _isDuplicate; }
  engine::Vec2 TileSize() const { return {_originalWidth, _originalHeight}; }

 private:
  void Fit(bool wholeScreen);

  float _originalHeight = 1;
  float _originalWidth = 1;
  bool _isDuplicate = false;
  bool _fitsWholeScreen = true;
  CameraView _fittedView;
  engine::Vec2 _offset{0, 0};
};

}  // namespace game
