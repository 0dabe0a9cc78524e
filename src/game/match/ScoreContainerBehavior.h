#pragma once
#include "engine/core/Component.h"

namespace game {

// One number of a panel (five stacked labels); it squashes when its side scores.
class ScoreContainerBehavior : public engine::ComponentOf<ScoreContainerBehavior> {
 public:
  static constexpr const char* kTypeName = "ScoreContainerBehavior";

  void Stretch();
  void ResetStretch();
};

}  // namespace game
