#pragma once
#include "engine/core/Component.h"

namespace game {

enum class CameraVerticalSide { None = 0, TopBorder = 1, BotBorder = 2 };
enum class CameraHorizontalSide { None = 0, LeftBorder = 1, RightBorder = 2 };
// What gives the element its extent: a sprite's box, or a text label's layout rectangle.
enum class ObjectType { NonText = 0, Text = 1 };

// Puts a screen element against an edge of the screen, whatever its aspect: flush with the
// top or the bottom, and just inside the left or the right. It moves once, after everything
// of the scene has started, so the camera has its size for this screen by then.
class MagnetScreenBorder : public engine::ComponentOf<MagnetScreenBorder> {
 public:
  static constexpr const char* kTypeName = "MagnetScreenBorder";

  CameraVerticalSide VerticalSide = CameraVerticalSide::None;
  CameraHorizontalSide HorizontalSide = CameraHorizontalSide::None;
  ObjectType Type = ObjectType::NonText;

  void Start() override;
  void AdjustVerticalPosition();
  void AdjustHorizontalPosition();

 private:
  // The element's signed half extent on one axis (0: x, 1: y): below or left of its pivot,
  // so negative for an element centred on it.
  float HalfExtent(int axis) const;

  float _verticalMult = 1;
  float _horizontalMult = 1;
};

}  // namespace game
