#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

namespace game {

// A floating line of text (a shout, a count, an intro) that shows its words and goes.
// The creator fills Text right after instantiation; it is read only when the object starts.
class PunchlineBehavior : public engine::ComponentOf<PunchlineBehavior> {
 public:
  static constexpr const char* kTypeName = "PunchlineBehavior";

  std::string Text;
  float _delay = 1;  // lifetime in seconds

  static constexpr float kWallMargin = 0.08f;  // room left between the words and a side wall

  void Start() override;
  void DestroyAfterDelay();

 private:
  void KeepInsideTheWalls(const engine::TextLabel& label);
};

}  // namespace game
