#include "game/court/ScreenEdgeBehavior.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/CameraBehavior.h"

namespace game {

void ScreenEdgeBehavior::Update() {
  engine::SceneObject* cam = GetScene().Live(_camera);
  if (!cam && (cam = GetScene().Find("Camera"))) _camera = cam->Id();
  const CameraBehavior* fit = cam ? cam->Get<CameraBehavior>() : nullptr;
  if (!fit) return;
  // the size without the zoom of a hit, so a shake never makes the buttons jump
  const float edgeGap = fit->ShownHalfHeight() - LaidOutHalfHeight;
  float shift = Edge == ScreenEdge::Top ? edgeGap : -edgeGap;
  if (std::fabs(shift) < 1e-4f) shift = 0;  // the screen it was laid out for
  if (shift == _shift) return;
  engine::Vec3 p = Object().Position();
  p.y += shift - _shift;
  Object().SetPosition(p);
  _shift = shift;
}

}  // namespace game
