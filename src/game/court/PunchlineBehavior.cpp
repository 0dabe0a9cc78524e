#include "game/court/PunchlineBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"

namespace game {

void PunchlineBehavior::Start() {
  if (auto* label = Object().Get<engine::TextLabel>()) {
    label->Text = Text;
    KeepInsideTheWalls(*label);
  }
  Invoke("DestroyAfterDelay", _delay, &PunchlineBehavior::DestroyAfterDelay);
}

// A shout over a character near a side wall would run over the wall and off the screen: the
// words slide sideways until they fit between the walls' inner faces. Off the court (the
// selection screens) there are no walls and the words stay where they were put.
void PunchlineBehavior::KeepInsideTheWalls(const engine::TextLabel& label) {
  float left = -1e9f, right = 1e9f;
  bool walled = false;
  for (engine::SceneObject* wall : GetScene().FindAllWithTag("Wall")) {
    const auto* box = wall->Get<engine::BoxCollider2D>();
    const float half = box ? box->Size.x * 0.5f * std::abs(wall->LossyScale().x) : 0;
    const float x = wall->Position().x;
    if (x < 0)
      left = std::max(left, x + half);
    else
      right = std::min(right, x - half);
    walled = true;
  }
  if (!walled || !(right > left)) return;
  const engine::RenderSystem* render = Svc().render;
  // without fonts (a test without drawing) the layout rectangle is the widest the text gets
  const float width = (render ? render->TextExtent(label).x : label.Rect.x) * std::abs(Object().LossyScale().x);
  left += kWallMargin;
  right -= kWallMargin;
  engine::Vec3 p = Object().Position();
  // the words are centred on the object
  if (width >= right - left)
    p.x = (left + right) * 0.5f;
  else
    p.x = std::clamp(p.x, left + width * 0.5f, right - width * 0.5f);
  Object().SetPosition(p);
}

// The words sit on the first child of an empty holder: the holder goes with them, or every
// shout and count of a long match would leave one behind.
void PunchlineBehavior::DestroyAfterDelay() {
  engine::SceneObject* holder = Object().Parent();
  const bool emptyHolder = holder && holder->Components().empty() && holder->ChildCount() == 1;
  GetScene().Destroy(emptyHolder ? holder : &Object());
}

}  // namespace game
