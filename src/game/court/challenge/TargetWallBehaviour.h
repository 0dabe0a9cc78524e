#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"

namespace game {

// An obstacle in front of the targets: the disc bounces off it, and it lights up and
// squashes each time it is hit.
class TargetWallBehaviour : public engine::ComponentOf<TargetWallBehaviour> {
 public:
  static constexpr const char* kTypeName = "TargetWallBehaviour";

  engine::SpriteRef SpriteIdle;
  engine::SpriteRef SpriteTouched;
  int _touchedCount = 0;  // hits whose picture reset is still to come

  void Start() override;
  void OnCollisionEnter(const engine::Collision& col) override;

  void StretchOnCollision();
  void ResetStretch();
  void ResetSprite();

 private:
  void ShowSprite(const engine::SpriteRef& sprite) const;
};

}  // namespace game
