#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The ring under a character in its side's colour. It shows only when both sides play the
// same character: the two would look alike otherwise, and the ring leaves the character's
// own colours alone. It sits on a child of the character.
class SideMarkerBehavior : public engine::ComponentOf<SideMarkerBehavior> {
 public:
  static constexpr const char* kTypeName = "SideMarkerBehavior";

  engine::Color PlayerOneColor{0.17f, 0.48f, 0.84f, 1};  // the bottom goals' blue
  engine::Color PlayerTwoColor{1, 0.62f, 0.11f, 1};      // the top goals' orange

  void Start() override;
  void Update() override;

 private:
  int _framesLeft = 30;  // how long after the start the other side is looked for
};

}  // namespace game
