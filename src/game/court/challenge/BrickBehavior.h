#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

// One brick of a breakout wall (a child of "Breakout"). The disc wears its hit points down,
// a quick-thrown disc twice as fast; a brick at 0 fades out, and the last one of the wall to
// go asks the match for the next wall.
class BrickBehavior : public engine::ComponentOf<BrickBehavior> {
 public:
  static constexpr const char* kTypeName = "BrickBehavior";

  engine::SpriteRef SpriteIdle;
  engine::SpriteRef SpriteTouched;
  engine::SpriteRef SpriteDeath;
  int HP = 1;
  int _touchedCount = 0;
  bool _isDead = false;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void StretchOnCollision();
  void ResetStretch();
  void ResetSprite();
  void DestroyAfterCollision();
  void DestroyAfterDelay();

 private:
  void ShowHP() const;
  void ShowPicture(const engine::SpriteRef& picture) const;
  engine::TextLabel* Label() const;
};

}  // namespace game
