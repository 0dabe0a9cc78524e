#pragma once
#include "engine/core/Component.h"
#include "game/state/Enums.h"

namespace game {

// A side wall (or the net) that flashes when the disc hits it.
class WallBehavior : public engine::ComponentOf<WallBehavior> {
 public:
  static constexpr const char* kTypeName = "WallBehavior";
  enum class Side { Left = 0, Right = 1, Net = 2 };
  static inline const EnumNames kSideNames = {{"Left", 0}, {"Right", 1}, {"Net", 2}};

  Side WallSide = Side::Left;

  void WallHit();
  void StopAnimation();
};

}  // namespace game
