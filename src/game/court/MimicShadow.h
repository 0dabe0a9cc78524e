#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A translucent black copy of a character's sprite, a little offset: the character's
// silhouette on the floor. It blinks out for one frame whenever the character turns.
class MimicShadow : public engine::ComponentOf<MimicShadow> {
 public:
  static constexpr const char* kTypeName = "MimicShadow";

  engine::ObjectId LinkedObject;
  bool IsDoingAction = false;

  void Start() override;
  void Update() override;
  // Shows `overrideSprite` (none: nothing) instead of the character's for this frame.
  void ForceSprite(engine::SpriteRef overrideSprite);

 private:
  engine::SpriteRenderer* LinkedSpriteView() const;
  engine::SpriteRenderer* CurrentSpriteView() const;

  Direction _currentDirection = Direction::Standby;
  Direction _oldDirection = Direction::Standby;
  engine::Color _transparent{0, 0, 0, 0};
  engine::Color _fullColor{0, 0, 0, 0.35f};
  bool _isDisplayingOverridenSprite = false;
};

}  // namespace game
