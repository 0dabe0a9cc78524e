/*
 * Drives a disc through hold, flight and end of point. While CurrentPlayer names a holder, Update
 * stops the body and places the disc by that holder; Throw clears the holder, records the thrower
 * and gives the body its velocity. A lob bends because Update turns the physics world's gravity
 * sideways, so that pull is shared state and is cleared when the disc ends. EndPoint latches
 * _reported, tells the match host and destroys the disc. Start must run before a throw, since it
 * resets the flight state and finds the host.
 */
#include "game/court/BallBehavior.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/SuperBehavior.h"
#include "game/court/challenge/LauncherBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

engine::RigidBody2D* BallBehavior::Body() const { return Object().Get<engine::RigidBody2D>(); }

void BallBehavior::Start() {
  engine::Scene& scene = GetScene();
  _gameManager = FindMatchHandle(scene);
  if (engine::SceneObject* cam = scene.Find("Camera")) _camera = cam->Id();
  // Starts at -1 so that the first catch only brings it to 0: that one opens no quick-throw window
  // and adds no speed. Speed first rises when the count reaches 2.
  CatchCount = -1;
  // a decoy copy keeps the thrower it was given
  if (!Object().CompareTag("DiscShadow")) IsThrownBy = game::CurrentPlayer::None;
  LastThrownBy = IsThrownBy;
  _liftDirection = Direction::Standby;
  _gravity = 10;
  _gravityIsSet = false;
  NbCol = 0;
  _liftEffectDelay = 0.1f;
  _quickEffectDelay = 0.05f;
  _isQuickThrow = 0;
  _hasHitGoal = false;
  // Start drops both hooks, so one installed earlier is lost.
  onWallCollisionDelegate = nullptr;
  onPlayerCollisionDelegate = nullptr;
  HasHitPlayer = false;
  QuickDisk = false;
  // Taken before catches raise Speed, so that ResetSpeed can return to it.
  _originalSpeed = Speed;
  const MatchSettings settings = SettingsOf(*this);
  _isRandomBounce = settings.bounce == Bounce::Random;
  _currentMap = settings.selectedMap;
  SuperId = 0;
}

void BallBehavior::Update() {
  if (_reported) return;
  engine::Animator* anim = Object().Get<engine::Animator>();
  if (CurrentPlayer == game::CurrentPlayer::None) {
    if (anim) anim->SetBool("IsRotating", true);
    HasHitPlayer = false;
  } else {
    if (anim) anim->SetBool("IsRotating", false);
    // a held disc rides with its holder: the physics must not carry it on between frames
    if (engine::RigidBody2D* body = Body()) body->SetVelocity({0, 0});
    // At x = -3 the parked disc stays inside the limit of 5 tested below, so waiting does not end
    // the point.
    if (IsNextBall)
      Object().SetPosition({-3, 0, 0});  // parked off the court until its holder takes it
    else
      PlaceBallFromPlayer();
  }

  // AddGravity sets _gravityIsSet, which keeps the pull from growing every frame. Throw sets the
  // same flag early to hold the pull back at the start of a lob.
  if (_liftDirection != Direction::Standby && !_gravityIsSet) AddGravity(1);

  // a disc off the court is not brought back: the thrower loses the point
  const engine::Vec3 p = Object().Position();
  if (std::fabs(p.x) > 5 || std::fabs(p.y) > 5) EndPoint(IsThrownBy, 2);
}

void BallBehavior::EndPoint(game::CurrentPlayer looser, int points) {
  if (_reported) return;
  _reported = true;
  // a decoy that ends (off the court, ten rebounds) just goes: it never scores
  if (Object().CompareTag("DiscShadow")) {
    GetScene().Destroy(&Object());
    return;
  }
  // Counted while this disc is still in the scene, so more than one means that another remains in
  // play.
  const bool more = MoreThanOneBall();
  if (MatchHost* host = _gameManager.Get(GetScene())) host->NewBall(looser, points, more);
  ClearWorldGravity();
  GetScene().Destroy(&Object());
}

void BallBehavior::ClearWorldGravity() {
  // This zeroes the pull for the whole world, not just for this disc.
  if (Svc().physics) Svc().physics->SetGravity({0, 0});
}

bool BallBehavior::AcceptContactResponse(engine::ObjectId other) const {
  // Comes first, so a held or parked disc gets no physical response whatever it touches.
  if (CurrentPlayer != game::CurrentPlayer::None) return false;
  const engine::SceneObject* o = GetScene().Live(other);
  if (!o) return true;
  // the decoy starts on top of the disc it copies: the two fly through each other
  const bool decoyPair = (Object().CompareTag("DiscShadow") && o->CompareTag("Disc")) ||
                         (Object().CompareTag("Disc") && o->CompareTag("DiscShadow"));
  return !o->CompareTag("Player") && !decoyPair;
}

engine::SceneObject* BallBehavior::GetLinkedPlayer() const { return FindCharacter(GetScene(), CurrentPlayer); }

void BallBehavior::PlaceBallFromPlayer() {
  engine::SceneObject* holder = GetLinkedPlayer();
  if (!holder) return;
  _linkedPlayer = holder->Id();
  const engine::Vec3 h = holder->Position();
  const engine::Vec2 offset =
      CurrentPlayer == game::CurrentPlayer::PlayerTwo ? engine::Vec2{-0.083f, -0.2781f} : engine::Vec2{0.111f, 0.1665f};
  Object().SetPosition({h.x + offset.x, h.y + offset.y, 0});
}

// Decoys carry the tag DiscShadow and are not counted.
bool BallBehavior::MoreThanOneBall() const { return GetScene().FindAllWithTag("Disc").size() > 1; }

void BallBehavior::Throw(engine::Vec2 direction, game::CurrentPlayer throwingPlayer, float addedPower, bool isLifted) {
  // A successful counter leaves the whole launch to SuperBehavior, so none of the ordinary throw
  // below may run after it.
  if (_isQuickThrow >= 1 && SuperId != 0 && TryCounterSuper(direction, throwingPlayer, addedPower)) return;
  QuickDisk = false;
  SetGravityScaleFromPower(addedPower);
  CurrentPlayer = game::CurrentPlayer::None;
  // Must be set before the trail timers fire: they stop as soon as they find no thrower.
  IsThrownBy = throwingPlayer;
  const float s = Speed + addedPower;
  // Sideways throws lose up to a quarter of their speed when direction.x is within -1 to 1. With
  // Speed 4.5, addedPower 0.5 and direction.x 0.6, s is 5 and the result is 5 - 0.6 * 5 * 0.25 =
  // 4.25.
  float customSpeed = s - std::fabs(direction.x) * s * 0.25f;
  if (isLifted) {
    // Closing the quick window here keeps a lob from also taking the quick boost below.
    _isQuickThrow = 0;
    QuickDisk = false;
    _liftDirection = Direction::Standby;
    // in the catch challenge the launcher picks the side of its lobs, not the last holder
    if (SettingsOf(*this).opponent == Opponent::Catch) {
      if (engine::SceneObject* launcher = GetScene().Find("Launcher"))
        if (auto* l = launcher->Get<LauncherBehavior>()) _liftDirection = l->LiftDirection;
    } else if (engine::SceneObject* holder = GetScene().Live(_linkedPlayer)) {
      if (auto* pb = holder->Get<PlayerBehavior>()) _liftDirection = pb->LiftDirection;
    }
    // No pull is on yet: the flag only makes Update wait until CanSetGravity clears it 0.15
    // seconds later, so the lob starts out straight.
    _gravityIsSet = true;
    Invoke("CanSetGravity", 0.15, &BallBehavior::CanSetGravity);
    Invoke("InstantiateLiftEffect", _liftEffectDelay, &BallBehavior::InstantiateLiftEffect);
    customSpeed *= 0.8f;
  }
  // Still at least 1 only if DisableQuickThrow has not yet closed the window opened by the catch.
  // The 4.25 of the example above would become 5.1.
  if (_isQuickThrow >= 1) {
    QuickDisk = true;
    Invoke("InstantiateQuickEffect", _quickEffectDelay, &BallBehavior::InstantiateQuickEffect);
    customSpeed *= 1.2f;
  }
  if (engine::RigidBody2D* body = Body()) body->SetVelocity({customSpeed * direction.x, customSpeed * direction.y});
  InstantiatePredictionDisc(direction, customSpeed);
}

// A caught super thrown back within the catch window returns as the same super, now the
// catcher's, with the first thrower's trail.
bool BallBehavior::TryCounterSuper(engine::Vec2 direction, game::CurrentPlayer throwingPlayer, float addedPower) {
  engine::Scene& scene = GetScene();
  engine::SceneObject* thrower = FindCharacter(scene, throwingPlayer);
  auto* super = thrower ? thrower->Get<SuperBehavior>() : nullptr;
  // Tested before the flash and burst, so a throw that falls back to an ordinary one shows
  // neither.
  if (!super) return false;
  SuperBehavior::FlashScreen(scene);
  SuperBehavior::SpawnReleaseBurst(scene, throwingPlayer);
  const engine::Vec2 forward{0, throwingPlayer == game::CurrentPlayer::PlayerTwo ? -1.0f : 1.0f};
  super->LaunchSuper(direction, throwingPlayer, addedPower, forward, Id(), SuperId, LastSuperEffect);
  return true;
}

// Both limits belong to the lower step: 0.76 gives 0.7, 1.26 gives 0.85, and anything above gives
// 1.
float BallBehavior::GravityScaleForPower(float power) { return power <= 0.76f ? 0.7f : power <= 1.26f ? 0.85f : 1.0f; }

void BallBehavior::SetGravityScaleFromPower(float power) {
  if (engine::RigidBody2D* body = Body()) body->SetGravityScale(GravityScaleForPower(power));
}

void BallBehavior::AddGravity(float multiplier) {
  if (Svc().physics) {
    engine::Vec2 g = Svc().physics->Gravity();
    // Adds to the pull already there. A lob gets 10 from Update and 20 more from its first side
    // wall, 30 in all, which is the factor of 3 in LobPullFor. Any direction but Left pulls
    // towards positive x.
    g.x += (_liftDirection == Direction::Left ? -_gravity : _gravity) * multiplier;
    Svc().physics->SetGravity(g);
  }
  _gravityIsSet = true;
}

void BallBehavior::CanSetGravity() { _gravityIsSet = false; }

void BallBehavior::LayMark(const engine::TemplateRef& mark, bool copySprite) {
  engine::Scene& scene = GetScene();
  engine::SceneObject* o = scene.TryInstantiate(mark.path, Object().Position(), Object().Euler());
  if (!o || !copySprite) return;
  auto* theirs = o->Get<engine::SpriteRenderer>();
  auto* mine = Object().Get<engine::SpriteRenderer>();
  if (theirs && mine) theirs->Sprite = mine->Sprite;
}

void BallBehavior::InstantiateLiftEffect() {
  // Each mark schedules the next, and a catch breaks the chain by setting IsThrownBy to None.
  if (IsThrownBy == game::CurrentPlayer::None) return;
  LayMark(LiftEffect, false);
  Invoke("InstantiateLiftEffect", _liftEffectDelay, &BallBehavior::InstantiateLiftEffect);
}

void BallBehavior::InstantiateQuickEffect() {
  if (IsThrownBy == game::CurrentPlayer::None) return;
  LayMark(QuickEffect, true);
  Invoke("InstantiateQuickEffect", _quickEffectDelay, &BallBehavior::InstantiateQuickEffect);
}

void BallBehavior::InstantiatePredictionDisc(engine::Vec2 direction, float customSpeed) {
  engine::Scene& scene = GetScene();
  engine::SceneObject* o = scene.TryInstantiate("Prefabs/PredictionDisc");
  if (!o) return;
  o->SetPosition(Object().Position());
  if (auto* body = o->Get<engine::RigidBody2D>())
    body->SetVelocity({(customSpeed + 3) * direction.x, (customSpeed + 3) * direction.y});
}

void BallBehavior::ResetSpeed() { Speed = _originalSpeed; }

}  // namespace game
