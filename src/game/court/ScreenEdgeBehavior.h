#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace game {

enum class ScreenEdge { Bottom = 0, Top = 1 };

// Keeps a control of the court as far from the bottom or top edge of the screen as it was
// laid out on a 9:16 phone, so the buttons sit at the player's thumbs on a taller screen
// instead of floating over the court. Only the difference is applied, on top of wherever
// other code puts the object, and again whenever the window changes shape.
class ScreenEdgeBehavior : public engine::ComponentOf<ScreenEdgeBehavior> {
 public:
  static constexpr const char* kTypeName = "ScreenEdgeBehavior";

  ScreenEdge Edge = ScreenEdge::Bottom;
  float LaidOutHalfHeight = 4.0f / 540.0f * 0.5f * 960.0f;  // the shown half height of a 9:16 phone

  void Update() override;

  float Shift() const { return _shift; }  // how far it has been moved up (+) or down (-)

 private:
  float _shift = 0;
  engine::ObjectId _camera;  // found once: sixteen controls ask for it every frame
};

}  // namespace game
