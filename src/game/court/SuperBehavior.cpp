/*
 * Turns a throw into one of several special flights. LaunchSuper stores the disc's id and the aim,
 * sets the first velocity through BasicEffectThrow or ShadowThrow, and leaves later turns to
 * timers and to hooks placed on the disc. Those later steps reuse the stored aim and _customSpeed,
 * so the throw has to come before them. Each one looks the disc up again and gives up if it is
 * gone.
 */
#include "game/court/SuperBehavior.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "game/court/BallBehavior.h"
#include "game/court/GoalBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

using engine::Vec2;

BallBehavior* SuperBehavior::Disc() const { return LiveDisc(GetScene(), _ball); }

template <class Fn>
auto SuperBehavior::Hook(Fn fn) const {
  // Captures the owner's id instead of `this`, and answers true once the owner is gone. The scene
  // is held by plain pointer, so it must outlive the hook.
  return [scene = &GetScene(), owner = Id(), fn]() -> bool {
    engine::SceneObject* o = scene->Live(owner);
    SuperBehavior* self = o ? o->Get<SuperBehavior>() : nullptr;
    return self ? (self->*fn)() : true;
  };
}

void SuperBehavior::LaunchSuper(Vec2 direction, CurrentPlayer throwingPlayer, float addedPower,
                                Vec2 playerThrowDirection, engine::ObjectId ball, int overrideSuperId,
                                const engine::TemplateRef& lastSuperEffect) {
  _ball = ball;
  BallBehavior* disc = Disc();
  if (!disc) return;
  SuperType kind = Super;
  engine::TemplateRef trail;
  // A fresh super stamps its kind and effect on the disc. An answered one leaves the disc's stamp
  // alone.
  if (overrideSuperId == 0) {
    disc->SuperId = static_cast<int>(Super);
    disc->LastSuperEffect = Effect;
  } else {
    // Ids 1 to 6 choose the flight directly, so 3 gives Super03, while 9 falls back to this
    // character's own kind.
    kind = overrideSuperId >= 1 && overrideSuperId <= 6 ? static_cast<SuperType>(overrideSuperId) : Super;
    trail = lastSuperEffect;
  }
  // Empty for a fresh super, which clears the trail left by an earlier answered one.
  _overridenEffect = trail;
  _currentThrowDirection = direction;
  _playerThrowDirection = playerThrowDirection;

  switch (kind) {
    case SuperType::None:
    case SuperType::Super01:
      BasicEffectThrow(ExtremeFromCurrentDirection(), throwingPlayer, addedPower, 0);
      disc->onWallCollisionDelegate = Hook(&SuperBehavior::StraightOnCollision);
      break;
    case SuperType::Super02:
      BasicEffectThrow(_playerThrowDirection, throwingPlayer, addedPower, 0);
      Invoke("InstantiateZigzag", _zigzagDelay, &SuperBehavior::InstantiateZigzag);
      break;
    case SuperType::Super03:
      BasicEffectThrow(direction, throwingPlayer, addedPower, 0);
      // Refilled at each launch, since PanzerBounce counts it down.
      _bounce = _bounceCount;
      disc->onPlayerCollisionDelegate = Hook(&SuperBehavior::PanzerBounce);
      break;
    case SuperType::Super04:
      FreezeGoals();
      BasicEffectThrow(direction, throwingPlayer, addedPower, 0);
      break;
    case SuperType::Super05:
      // Must come before the throw, which starts the trail timer with this delay: 0.05 becomes
      // about 0.033.
      _superEffectDelay = _superEffectDelay / 1.5f;  // a denser trail
      // The 8 replaces the computed speed, but addedPower still sets the gravity scale.
      BasicEffectThrow(direction, throwingPlayer, addedPower, 8);
      Invoke("ResetSuperEffectDelay", 1, &SuperBehavior::ResetSuperEffectDelay);
      break;
    case SuperType::Super06: {
      const Vec2 d = OnlySideFromCurrentDirection();
      BasicEffectThrow(d, throwingPlayer, addedPower, 0);
      // An aim of (0.5, 1) sends the decoy along (-0.5, 1).
      ShadowThrow({-d.x, d.y}, throwingPlayer, addedPower, 0);
      break;
    }
  }
}

// Straight at a side wall: the aimed side, or for a straight aim the wall on the disc's side.
Vec2 SuperBehavior::ExtremeFromCurrentDirection() const {
  float x = 0;
  if (_currentThrowDirection.x > 0)
    x = 1;
  else if (_currentThrowDirection.x < 0)
    x = -1;
  else if (engine::SceneObject* o = GetScene().Live(_ball))
    x = o->Position().x >= 0 ? 1.0f : -1.0f;
  // Any slant becomes a full 1 or -1, so (0.2, 1) turns into (1, 1). A straight aim with no live
  // disc keeps x at 0.
  return {x, _currentThrowDirection.y};
}

// The aimed line, or for a straight aim a half slant towards the disc's side.
Vec2 SuperBehavior::OnlySideFromCurrentDirection() const {
  float x = _currentThrowDirection.x;
  if (x == 0)
    if (engine::SceneObject* o = GetScene().Live(_ball)) x = o->Position().x >= 0 ? 0.5f : -0.5f;
  return {x, _currentThrowDirection.y};
}

void SuperBehavior::BasicEffectThrow(Vec2 direction, CurrentPlayer throwingPlayer, float addedPower, float fixedSpeed) {
  BallBehavior* disc = Disc();
  if (!disc) return;
  disc->SetGravityScaleFromPower(addedPower);
  disc->IsThrownBy = throwingPlayer;
  // None marks the disc as held by nobody; InstantiateZigzag relies on it to notice a catch.
  disc->CurrentPlayer = CurrentPlayer::None;
  const float s = disc->Speed + addedPower;
  // A fixedSpeed of 0 means compute it. Slanted throws get a smaller factor because the direction
  // is not normalised: with s at 10, a straight throw gets 12 and one with x at 1 gets 9.
  _customSpeed = fixedSpeed != 0 ? fixedSpeed : 1.2f * (s - std::fabs(direction.x) * s * 0.25f);
  if (Effect) Invoke("InstantiateSuperEffect", _superEffectDelay, &SuperBehavior::InstantiateSuperEffect);
  if (engine::RigidBody2D* body = disc->Body()) body->SetVelocity(direction * _customSpeed);
}

void SuperBehavior::InstantiateSuperEffect() {
  BallBehavior* disc = Disc();
  // This is where the trail ends: the timer is not set again once the disc is gone or has no
  // thrower.
  if (!disc || disc->IsThrownBy == CurrentPlayer::None) return;
  const engine::TemplateRef& mark = _overridenEffect ? _overridenEffect : Effect;
  GetScene().TryInstantiate(mark.path, disc->Object().Position(), disc->Object().Euler());
  // Reads the delay afresh for each mark, so a reset also reaches a trail already running.
  Invoke("InstantiateSuperEffect", _superEffectDelay, &SuperBehavior::InstantiateSuperEffect);
}

void SuperBehavior::InstantiateZigzag() {
  BallBehavior* disc = Disc();
  if (!disc || disc->CurrentPlayer != CurrentPlayer::None) return;  // gone or caught meanwhile
  const float aim = _currentThrowDirection.x;
  float z = 0;
  if (aim > 0)
    z = 1;
  else if (aim < 0)
    z = -1;
  else
    z = disc->Object().Position().x >= 0 ? -1.0f : 1.0f;  // towards the middle
  // A slanted aim turns further to its own side: aim (0.5, 1) at speed 10 gives (12, 8). A
  // straight aim from the right half gives (-8, 8).
  if (engine::RigidBody2D* body = disc->Body())
    body->SetVelocity({(z + aim) * 0.8f * _customSpeed, _currentThrowDirection.y * 0.8f * _customSpeed});
  _zigzag = 0;
}

bool SuperBehavior::StraightOnCollision() {
  BallBehavior* disc = Disc();
  if (!disc) return true;
  // Replaces the velocity after the bank with the player's own aim, 30 percent faster than the
  // first leg.
  if (engine::RigidBody2D* body = disc->Body()) body->SetVelocity(_playerThrowDirection * (1.3f * _customSpeed));
  // Works once per launch; later wall contacts no longer redirect the disc.
  disc->onWallCollisionDelegate = nullptr;
  return true;
}

bool SuperBehavior::PanzerBounce() {
  engine::PhysicsWorld* physics = Svc().physics;
  // With one bounce per launch, the first contact bounces and returns false. The next one finds
  // the count at 0, removes the pull and returns true.
  if (_bounce == 0) {
    if (physics) physics->SetGravity({0, 0});
    return true;
  }
  BallBehavior* disc = Disc();
  if (!disc) return true;
  --_bounce;
  const engine::Vec3 p = disc->Object().Position();
  // The half of the court the disc is in decides who was hit; y 0 counts as player two's.
  engine::SceneObject* victim =
      FindCharacter(GetScene(), p.y >= 0 ? CurrentPlayer::PlayerTwo : CurrentPlayer::PlayerOne);
  // The pull points along the original throw while the new velocity points against it, so the disc
  // slows and then comes back at the catcher.
  if (physics) physics->SetGravity({0, _gravity * _playerThrowDirection.y});
  if (victim) {
    // Puts the disc half a unit from the catcher, towards the middle: a catcher at y 3 gives 2.5,
    // one at -3 gives -2.5.
    const float y = victim->Position().y + (p.y < 0 ? _bounceYPosition : -_bounceYPosition);
    disc->Object().SetPosition({p.x, y, 0});
  }
  if (engine::RigidBody2D* body = disc->Body())
    body->SetVelocity({(p.x > 0 ? -0.5f : 0.5f) * _customSpeed, -_playerThrowDirection.y * 0.5f * _customSpeed});
  return false;
}

void SuperBehavior::FreezeGoals() {
  const PlayerBehavior* thrower = Object().Get<PlayerBehavior>();
  if (!thrower) return;
  const std::string side = thrower->Player == CurrentPlayer::PlayerTwo ? "Top" : "Bot";
  // Map 4 is searched for two goals a side, other maps for three.
  const int count = SettingsOf(*this).selectedMap == 4 ? 2 : 3;
  std::vector<GoalBehavior*> open;
  for (int n = 1; n <= count; ++n)
    if (engine::SceneObject* o = GetScene().Find("Goal" + side + TwoDigits(n)))
      if (auto* g = o->Get<GoalBehavior>(); g && !g->IsFrozen) open.push_back(g);
  if (open.empty() || !Svc().random) return;
  // Range leaves out its upper bound, so three open goals give an index from 0 to 2.
  open[static_cast<size_t>(Svc().random->Range(0, static_cast<int>(open.size())))]->Freeze();
}

void SuperBehavior::ShadowThrow(Vec2 direction, CurrentPlayer throwingPlayer, float addedPower, float fixedSpeed) {
  BallBehavior* disc = Disc();
  if (!disc) return;
  engine::SceneObject* copy = GetScene().Copy(disc->Object());
  if (!copy) return;
  _shadow = copy->Id();
  // The separate tag keeps the decoy from counting as a real disc where tags are compared; bricks,
  // for one, react only to "Disc".
  copy->SetTag("DiscShadow");
  if (auto* s = copy->Get<engine::SpriteRenderer>()) s->Tint = {1, 1, 1, 0.66f};
  auto* decoy = copy->Get<BallBehavior>();
  if (!decoy) return;
  // the copy is a disc of its own: no hook, super or queue place of the original goes with it
  decoy->onWallCollisionDelegate = nullptr;
  decoy->onPlayerCollisionDelegate = nullptr;
  decoy->SetGravityScaleFromPower(addedPower);
  decoy->IsThrownBy = throwingPlayer;
  decoy->CurrentPlayer = CurrentPlayer::None;
  const float s = decoy->Speed + addedPower;
  const float speed = fixedSpeed != 0 ? fixedSpeed : 1.2f * (s - std::fabs(direction.x) * s * 0.25f);
  // Shared with the original disc's flight. Mirroring x does not change the result, so both fly
  // equally fast.
  _customSpeed = speed;
  if (engine::RigidBody2D* body = decoy->Body()) body->SetVelocity(direction * speed);
}

void SuperBehavior::SpawnReleaseBurst(engine::Scene& scene, CurrentPlayer thrower) {
  engine::SceneObject* burst = scene.TryInstantiate("Prefabs/SuperEffectParticles01");
  if (!burst || thrower != CurrentPlayer::PlayerTwo) return;
  const engine::Vec3 p = burst->Position();
  // The prefab's own place serves player one. For player two it is mirrored across y 0 and turned
  // over, so y -3 becomes 3.
  burst->SetPosition({p.x, -p.y, 0});
  engine::Vec3 e = burst->Euler();
  e.x += 180;
  burst->SetEuler(e);
}

void SuperBehavior::FlashScreen(const engine::Scene& scene) {
  // Without the screen object or its animator there is simply no flash.
  if (engine::SceneObject* screen = scene.Find("ScreenEffects"))
    if (auto* a = screen->Get<engine::Animator>()) a->Play("ScreenEffects01");
}

// Goes back to the base value instead of multiplying by 1.5, so no rounding error builds up.
void SuperBehavior::ResetSuperEffectDelay() { _superEffectDelay = _baseSuperEffectDelay; }

}  // namespace game
