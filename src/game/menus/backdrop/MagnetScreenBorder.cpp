/*
 * Moves an element to the screen edges chosen for it. Start turns each side into a sign and
 * schedules one adjustment per axis; each adjustment reads the view afresh and combines it with
 * the element's half extent. The axes are independent, so a corner element uses both and a side of
 * None leaves that coordinate alone.
 */
#include "game/menus/backdrop/MagnetScreenBorder.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/backdrop/CameraView.h"

namespace game {

namespace {
constexpr float kSideMargin = 0.05f;  // left and right edges stay this far inside the screen
}

void MagnetScreenBorder::Start() {
  if (VerticalSide != CameraVerticalSide::None) {
    _verticalMult = VerticalSide == CameraVerticalSide::TopBorder ? 1.0f : -1.0f;
    Invoke("AdjustVerticalPosition", 0, &MagnetScreenBorder::AdjustVerticalPosition);
  }
  if (HorizontalSide != CameraHorizontalSide::None) {
    _horizontalMult = HorizontalSide == CameraHorizontalSide::RightBorder ? 1.0f : -1.0f;
    Invoke("AdjustHorizontalPosition", 0, &MagnetScreenBorder::AdjustHorizontalPosition);
  }
}

// The sign is negative so that adding it to an edge moves the element inwards. A label's rectangle
// is multiplied by the object's scale here, while a sprite's bounds are used as they come.
float MagnetScreenBorder::HalfExtent(int axis) const {
  const engine::Vec3 scale = Object().LossyScale();
  if (Type == ObjectType::Text) {
    const engine::TextLabel* label = Object().Get<engine::TextLabel>();
    if (!label) return 0;
    // the layout rectangle is centred on the label's position
    return axis == 0 ? -label->Rect.x * 0.5f * scale.x : -label->Rect.y * 0.5f * scale.y;
  }
  const engine::SpriteRenderer* sprite = Object().GetInChildren<engine::SpriteRenderer>();
  // With an extent of 0 the object's position itself lands on the edge, or on the margin at the
  // sides.
  if (!sprite) return 0;
  const engine::SpriteRenderer::Box box = sprite->Bounds();
  return -(axis == 0 ? box.size.x : box.size.y) * 0.5f;
}

void MagnetScreenBorder::AdjustVerticalPosition() {
  const CameraView view = MainCameraView(Svc());
  const engine::Vec3 p = Object().Position();
  // With a shownSize of 4.8 and an element 1 high, the top gives 1 * (-0.5 + 4.8) = 4.3 and the
  // bottom -4.3.
  Object().SetPosition({p.x, _verticalMult * (HalfExtent(1) + view.shownSize), 0});
}

void MagnetScreenBorder::AdjustHorizontalPosition() {
  const CameraView view = MainCameraView(Svc());
  const engine::Vec3 p = Object().Position();
  // With a shown half width of 2.7 and an element 0.8 wide, the right side gives (-0.4 - 0.05) +
  // 2.7 = 2.25 and the left -2.25.
  const float x = (HalfExtent(0) - kSideMargin) * _horizontalMult + _horizontalMult * view.ShownHalfWidth();
  Object().SetPosition({x, p.y, 0});
}

}  // namespace game
