#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A goal behind one half: it animates when the disc reaches it, and can freeze into a
// wall that the disc rebounds from.
class GoalBehavior : public engine::ComponentOf<GoalBehavior> {
 public:
  static constexpr const char* kTypeName = "GoalBehavior";

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  int Points = 3;
  bool IsFrozen = false;
  engine::SpriteRef NormalStateSprite;
  engine::SpriteRef FrozenStateSprite;

  void Start() override;

  void GoalHit();
  void Freeze();
  void Unfreeze();
  void Actualize();
  void StopAnimation();
  void StretchOnGoal();
  void ResetStretch();
  void TiltOnGoal();
  void ResetTilt();

  int GoalId() const { return _goalId; }

 private:
  engine::SpriteRenderer* SpriteView() const;
  void StoreFrozen(int value) const;
  void PlayState(const char* state) const;

  bool _isHowToPlay = false;
  int _goalId = 0;
};

}  // namespace game
