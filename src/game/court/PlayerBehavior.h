#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/court/CharacterIntent.h"
#include "game/state/Enums.h"
#include "game/state/MatchHost.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One character of the court: walking, facing, dashing, recentering. Catching, aiming and
// throwing hang off the same component. Its side steers it only through `Intent`, which it
// acts on once a frame, at the start of its turn.
class PlayerBehavior : public engine::ComponentOf<PlayerBehavior> {
 public:
  static constexpr const char* kTypeName = "PlayerBehavior";

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  game::Direction Direction = game::Direction::Standby;
  game::Direction LiftDirection = game::Direction::Standby;
  engine::Color SuperColor{1, 1, 1, 1};
  bool IsDashing = false;
  bool HasTheDisc = false;
  bool IsControlledByAI = false;
  bool IsCastingSP = false;
  bool IsDoingSP = false;
  bool IsEngaging = false;
  bool IsMoving = false;
  game::ControlledAction ControlledAction = game::ControlledAction::None;
  float WalkDistance = 0.03f;
  float DashDistance = 0.8f;
  float Power = 1.0f;
  int SPMaxCooldown = 3;
  int SPCooldown = 0;
  int ConsecutiveHit = 0;
  int CharacterNumber = 1;
  engine::ObjectId Ball;
  std::vector<engine::ObjectId> NextBalls;
  std::vector<engine::SpriteRef> AngleSprites;  // throw angles -1, -0.5, 0, 0.5, 1
  engine::SpriteRef DashSprite;
  engine::SpriteRef SPSprite;
  engine::TemplateRef DashEffect;
  engine::TemplateRef DashEffectParticles;
  engine::TemplateRef CatchEffect;
  engine::TemplateRef CastSPEffect;
  engine::TemplateRef ConsecutiveHitEffect;
  // What the side asks for this frame; cleared once acted on.
  CharacterIntent Intent;

  void Start() override;
  void Update() override;

  // Acts on the wishes of the frame, in order, and keeps them as the last acted on.
  void ApplyIntent();
  const CharacterIntent& ActedIntent() const { return _acted; }
  // The frame of the game clock that ActedIntent belongs to (-1 before the first).
  int64_t ActedFrame() const { return _actedFrame; }

  // The animation, sprite display and collision box of the character's own object.
  engine::Animator* Animation() const;
  engine::SpriteRenderer* CurrentSprite() const;

  void Move(game::Direction direction);
  void Standby();
  void SetOrientation(bool isDash);
  void Dash();
  void EndDash();
  void Recenter();
  void Eject(engine::Vec2 ballPosition);
  void ResetInitialPosition();
  void AlterDashSpeed(float distance, float start, float end, float currentPos, bool vertical);
  void AvoidEnteringWall();
  void SetDiagonalOrientation();
  void StretchOnDash();
  void ResetStretch();
  void ResetDash();
  void SetPlayerTwoAngleSprites();
  // One step towards the own back line; false when already on it.
  bool StepBack();

  // Catch, aim, throw and lift.
  void CatchTheDisc();
  void TriggerCatch();
  bool IncrementAngle();
  bool DecrementAngle();
  void Throw();
  void Lift();
  void Super();
  engine::SceneObject* GetBall() const;
  bool SetSpriteFromAngle(float tmpThrowAngle);
  void ThrowBallAfterDelay();
  void LiftBallAfterDelay();
  void CheckIfNextBall();
  void ResetThrow();
  void StretchOnCatch();
  void KnockBackOnCatch();
  void ResetKnockBack();

  // The super throw: charge, release, shout.
  void CastSP();
  void ResetCastSP();
  void StretchOnCastSP();
  void SuperAfterDelay();
  void Punchline();

  float ThrowAngle() const { return _throwAngle; }
  engine::Vec2 DirectionalVector() const { return _directionalVector; }
  engine::ObjectId MimicShadowObject() const { return _mimicShadow; }

 private:
  float DistanceWall() const;
  void PlayAnimation(const char* state);
  void SetAnimationOn(bool on);
  void ReleaseBall(bool isLifted, float soundRate);
  void PlayThrowSound(float rate);
  void SpawnCatchEffect();
  void ShowStreak();

  engine::Vec3 _initialRotation;
  engine::SpriteRef _standingSprite;  // the template's own picture
  void ShowStandingSprite();
  engine::Vec3 _initialPosition;
  engine::Vec2 _directionalVector{0, 1};
  float _throwAngle = 0;
  float _backCourtY = -1.805f;
  float _frontNetYDashDistance = 1;
  engine::Handle<MatchHost> _gameManager;
  engine::ObjectId _mimicShadow;
  engine::Vec3 _dashingStart;
  engine::Vec3 _dashingEnd;
  game::Direction _dashingDirection = game::Direction::Standby;
  game::Direction _diagonalDashingDirection = game::Direction::Standby;
  float _dashCooldown = 0.3f;
  float _castSPCooldown = 1;
  bool _canDash = true;
  bool _isAgainstWall = false;
  bool _isAgainstAI = false;
  bool _canMoveToNet = true;
  bool _isDiagonalDashing = false;
  float _yPosBeforeCatch = 0;
  CharacterIntent _acted;
  int64_t _actedFrame = -1;
};

}  // namespace game
