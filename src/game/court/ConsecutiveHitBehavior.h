#pragma once
#include "engine/core/Component.h"

namespace game {

// The number of catches in a row against the training wall, floating over the character.
// The creator sets Number right after instantiation; it is read only when the object starts.
class ConsecutiveHitBehavior : public engine::ComponentOf<ConsecutiveHitBehavior> {
 public:
  static constexpr const char* kTypeName = "ConsecutiveHitBehavior";

  int Number = 0;
  float _delay = 1;  // lifetime in seconds

  void Start() override;
  void DestroyAfterDelay();
};

}  // namespace game
