#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"
#include "game/state/MatchHost.h"

namespace engine {
class RigidBody2D;
class SceneObject;
}  // namespace engine

namespace game {

// The disc. A character holds it and it rides along, or it waits its turn behind another
// disc, or the physics flies it; once it is in a goal or off the court it tells the match
// that the point is over.
class BallBehavior : public engine::ComponentOf<BallBehavior> {
 public:
  static constexpr const char* kTypeName = "BallBehavior";
  using OnWallCollisionDelegate = std::function<bool()>;
  using OnPlayerCollisionDelegate = std::function<bool()>;

  int MapId = 1;
  float Speed = 4.5f;
  int CatchCount = -1;
  int NbCol = 0;
  int SuperId = 0;
  game::CurrentPlayer CurrentPlayer = game::CurrentPlayer::None;
  game::CurrentPlayer IsThrownBy = game::CurrentPlayer::None;
  game::CurrentPlayer LastThrownBy = game::CurrentPlayer::None;
  bool IsNextBall = false;
  bool HasHitPlayer = false;
  bool QuickDisk = false;
  engine::TemplateRef LiftEffect;
  engine::TemplateRef QuickEffect;
  engine::TemplateRef WallHitEffect;
  engine::TemplateRef GoalExplosionEffect;
  engine::TemplateRef LastSuperEffect;
  OnWallCollisionDelegate onWallCollisionDelegate;
  OnPlayerCollisionDelegate onPlayerCollisionDelegate;

  void Start() override;
  void Update() override;
  // A held or queued disc rides with its holder: it pushes nothing and nothing pushes it.
  // A character never bounces the disc either: a catch keeps it, a refused one lets it by.
  bool AcceptContactResponse(engine::ObjectId other) const override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(const engine::Collision& collision) override;

  void Throw(engine::Vec2 direction, game::CurrentPlayer throwingPlayer, float addedPower, bool isLifted);
  void SetGravityScaleFromPower(float power);
  // How hard a lob of a throw of this power is pulled sideways (the world's pull times the
  // disc's share of it), before and after its first side wall: the computer plans lobs with it.
  static float GravityScaleForPower(float power);

  float LobPullFor(float power, bool afterWall) const { return _gravity * (afterWall ? 3 : 1) * GravityScaleForPower(power); }
  void AddGravity(float multiplier);
  void CanSetGravity();
  void InstantiateLiftEffect();
  void InstantiateQuickEffect();
  void InstantiatePredictionDisc(engine::Vec2 direction, float customSpeed);
  void ResetSpeed();
  void PlaceBallFromPlayer();
  bool MoreThanOneBall() const;
  engine::SceneObject* GetLinkedPlayer() const;

  // Contacts.
  void CollideElement(engine::Vec2 point, bool goalExplosion);
  void DisableLift();
  void PlayerGetBallLastCheck();
  void DisableQuickThrow();

  engine::RigidBody2D* Body() const;
  Direction LiftPull() const { return _liftDirection; }
  bool GravityIsSet() const { return _gravityIsSet; }
  int OpenQuickWindows() const { return _isQuickThrow; }

 private:
  void LayMark(const engine::TemplateRef& mark, bool copySprite);
  engine::SceneObject* SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position, engine::Vec3 euler);
  // A disc that came in as a super and goes straight back out flies back as the same super;
  // false when that does not apply, and the throw stays an ordinary one.
  bool TryCounterSuper(engine::Vec2 direction, game::CurrentPlayer throwingPlayer, float addedPower);
  void HandleContact(const engine::Collision& collision);
  // Each returns true when the contact is done with (the ten-rebound check is skipped).
  bool HitPlayer(engine::SceneObject& other);
  bool HitGoal(engine::SceneObject& other);
  void HitTrainingWall(engine::SceneObject& other);
  void HitElement(engine::SceneObject& other, const engine::Collision& collision);
  void HitSideWall(engine::SceneObject& other);
  void HitFrozenGoal(engine::SceneObject& other);
  void HitTarget(const engine::Collision& collision);
  // Tells the controller that this disc's point is over, clears the pull and removes the disc.
  void EndPoint(game::CurrentPlayer looser, int points);
  void ClearWorldGravity();
  void ShakeCamera();
  engine::Vec2 ContactPoint(const engine::Collision& collision) const;

  engine::ObjectId _linkedPlayer;
  engine::Handle<MatchHost> _gameManager;
  engine::ObjectId _camera;
  Direction _liftDirection = Direction::Standby;
  float _gravity = 10;
  bool _gravityIsSet = false;
  bool _isRandomBounce = false;
  float _liftEffectDelay = 0.1f;
  float _quickEffectDelay = 0.05f;
  int _isQuickThrow = 0;
  bool _hasHitGoal = false;
  int _currentMap = 1;
  float _originalSpeed = 4.5f;
  bool _reported = false;  // the end of this disc has been told to the controller
};

}  // namespace game
