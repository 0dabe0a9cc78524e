#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"

namespace game {

// The background of a score or set panel: warm for the side that won the point, cool for
// the side that lost it.
class ScoreBackgroundBehavior : public engine::ComponentOf<ScoreBackgroundBehavior> {
 public:
  static constexpr const char* kTypeName = "ScoreBackgroundBehavior";

  engine::SpriteRef SpriteWin;
  engine::SpriteRef SpriteLoose;

  void Win();
  void Loose();
};

}  // namespace game
