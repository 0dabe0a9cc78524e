#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

// The machine that fires discs at player one in the catch challenge.
class LauncherBehavior : public engine::ComponentOf<LauncherBehavior> {
 public:
  static constexpr const char* kTypeName = "LauncherBehavior";

  Direction LiftDirection = Direction::Left;  // where its lobs curve

  void Start() override;
  // Makes a disc from `ball` and fires it after the launch animation.
  void Launch(const engine::TemplateRef& ball);
};

}  // namespace game
