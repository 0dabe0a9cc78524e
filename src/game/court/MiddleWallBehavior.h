#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"

namespace game {

// One of the three walls of the middle of the court that rise in turn, one per catch.
// Only the copy on "MiddleWall01" keeps the turn.
class MiddleWallBehavior : public engine::ComponentOf<MiddleWallBehavior> {
 public:
  static constexpr const char* kTypeName = "MiddleWallBehavior";

  engine::SpriteRef SpriteOn;
  engine::SpriteRef SpriteOff;
  int Order = 1;

  void Start() override;
  void Reset();
  void Enable();
  void Disable();
};

}  // namespace game
