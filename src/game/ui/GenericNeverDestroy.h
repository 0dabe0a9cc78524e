#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps its object (with its whole tree) alive across scene changes.
class GenericNeverDestroy : public engine::ComponentOf<GenericNeverDestroy> {
 public:
  static constexpr const char* kTypeName = "GenericNeverDestroy";
  void Awake() override;
};

}  // namespace game
