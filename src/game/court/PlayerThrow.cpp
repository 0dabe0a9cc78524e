// The character's side of the disc: catching it, aiming, throwing, lifting, and taking the
// next queued disc.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/BallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/SuperBehavior.h"
#include "game/court/ConsecutiveHitBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"
#include "game/state/CustomAudio.h"

namespace game {

using engine::Vec3;

engine::SceneObject* PlayerBehavior::GetBall() const {
  for (engine::SceneObject* o : GetScene().FindAllWithTag("Disc"))
    if (auto* b = o->Get<BallBehavior>(); b && b->CurrentPlayer == Player) return o;
  return nullptr;
}

void PlayerBehavior::CatchTheDisc() {
  Vec3 p = Object().Position();
  if (std::fabs(p.x) > 2) Object().SetPosition({0, p.y, 0});
  BallBehavior* disc = LiveDisc(GetScene(), Ball);
  if (!disc) return;

  // the pick-up of a served disc is no catch: no flash, squash, push or super progress
  if (disc->CatchCount >= 0) {
    SpawnCatchEffect();
    if (disc->LastThrownBy != Player) SPCooldown = std::max(SPCooldown - 1, 0);
    StretchOnCatch();
    KnockBackOnCatch();
  }

  // In the catch challenge every launched disc that is caught is counted and gone, and the
  // launcher sends the next; a served disc is never the launcher's, so it stays held.
  if (SettingsOf(*this).opponent == Opponent::Catch && disc->CatchCount >= 0) {
    GetScene().Destroy(&disc->Object());
    if (MatchHost* host = FindMatchHost(GetScene())) host->NewLaunch();
    return;
  }

  _throwAngle = 0;
  HasTheDisc = true;
  LiftDirection = game::Direction::Standby;
  SetAnimationOn(false);
  if (engine::SpriteRenderer* s = CurrentSprite(); s && AngleSprites.size() == 5 && AngleSprites[2])
    s->Sprite = AngleSprites[2];
  Direction = game::Direction::Standby;

  // a catch behind the back-court line puts the character back on it
  p = Object().Position();
  const float line = std::fabs(_backCourtY);
  if (Player == CurrentPlayer::PlayerOne && p.y < -line) Object().SetPosition({p.x, -line, 0});
  if (Player == CurrentPlayer::PlayerTwo && p.y > line) Object().SetPosition({p.x, line, 0});
  SetOrientation(false);

  if (IsCastingSP) {
    SuperBehavior::FlashScreen(GetScene());
    IsDoingSP = true;
  }
  if (_isAgainstWall) ShowStreak();
}

void PlayerBehavior::ShowStreak() {
  engine::Scene& scene = GetScene();
  if (engine::SceneObject* fx = scene.TryInstantiate(ConsecutiveHitEffect.path)) {
    if (engine::SceneObject* canvas = scene.Find("Canvas")) fx->SetParent(canvas);
    fx->SetPosition(Object().Position());
    if (engine::SceneObject* label = fx->Child(0))
      if (auto* streak = label->Get<ConsecutiveHitBehavior>()) streak->Number = ConsecutiveHit;
  }
  ++ConsecutiveHit;
}

void PlayerBehavior::TriggerCatch() { SpawnCatchEffect(); }

void PlayerBehavior::SpawnCatchEffect() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* fx = scene.TryInstantiate(CatchEffect.path);
  if (!fx) return;
  fx->SetPosition(Object().Position());
  if (Player == CurrentPlayer::PlayerTwo) fx->SetEuler({0, 0, 180});
}

void PlayerBehavior::StretchOnCatch() {
  Object().SetLocalScale({1.3f, 0.8f, 1});
  Invoke("ResetStretch", 0.1, &PlayerBehavior::ResetStretch);
}

// The catch pushes the character a little towards its own back line.
void PlayerBehavior::KnockBackOnCatch() {
  const Vec3 p = Object().Position();
  _yPosBeforeCatch = p.y;
  Object().SetPosition({p.x, Player == CurrentPlayer::PlayerTwo ? p.y + 0.05f : p.y - 0.05f, 1});
  Invoke("ResetKnockBack", 0.1, &PlayerBehavior::ResetKnockBack);
}

void PlayerBehavior::ResetKnockBack() {
  const Vec3 p = Object().Position();
  Object().SetPosition({p.x, _yPosBeforeCatch, 1});
}

bool PlayerBehavior::IncrementAngle() {
  if (!HasTheDisc) return false;
  const float t = _throwAngle + 0.5f;
  if (t >= -1 && t <= 1) _throwAngle = t;
  return SetSpriteFromAngle(t);
}

bool PlayerBehavior::DecrementAngle() {
  if (!HasTheDisc) return false;
  const float t = _throwAngle - 0.5f;
  if (t >= -1 && t <= 1) _throwAngle = t;
  return SetSpriteFromAngle(t);
}

bool PlayerBehavior::SetSpriteFromAngle(float tmpThrowAngle) {
  // the throw animation owns the picture until it ends
  if (engine::Animator* a = Animation(); a && a->Enabled()) return false;
  const float step = (tmpThrowAngle + 1) * 2;  // 0..4 for the five aims
  const float index = std::round(step);
  if (std::fabs(step - index) > 1e-3f || index < 0 || index > 4) return false;
  const size_t i = static_cast<size_t>(index);
  if (engine::SpriteRenderer* s = CurrentSprite(); s && i < AngleSprites.size() && AngleSprites[i])
    s->Sprite = AngleSprites[i];
  return true;
}

void PlayerBehavior::Throw() {
  if (!HasTheDisc) {
    Dash();
    return;
  }
  Invoke("ThrowBallAfterDelay", 0.15, &PlayerBehavior::ThrowBallAfterDelay);
  SetAnimationOn(true);
  PlayAnimation("Throw");
  Invoke("CheckIfNextBall", 0.4, &PlayerBehavior::CheckIfNextBall);
}

void PlayerBehavior::Lift() {
  if (!HasTheDisc) {
    if (!IsCastingSP && !IsDashing) CastSP();  // without the disc the button charges the super
    return;
  }
  Invoke("LiftBallAfterDelay", 0.15, &PlayerBehavior::LiftBallAfterDelay);
  SetAnimationOn(true);
  PlayAnimation("Throw");
  Invoke("CheckIfNextBall", 0.4, &PlayerBehavior::CheckIfNextBall);
}

void PlayerBehavior::ThrowBallAfterDelay() { ReleaseBall(false, 1.0f); }
void PlayerBehavior::LiftBallAfterDelay() { ReleaseBall(true, 0.65f); }

void PlayerBehavior::PlayThrowSound(float rate) {
  if (const MatchHost* host = _gameManager.Get(GetScene())) host->PlayMatchSound(MatchSound::Throw, rate);
}

void PlayerBehavior::ReleaseBall(bool isLifted, float soundRate) {
  PlayThrowSound(soundRate);
  BallBehavior* disc = LiveDisc(GetScene(), Ball);
  // a second press, or a disc that has since gone to someone else, throws nothing
  if (!disc || disc->IsThrownBy != CurrentPlayer::None || disc->CurrentPlayer != Player) return;
  ShowStandingSprite();  // the disc leaves the hand
  disc->Throw({_throwAngle + _directionalVector.x, _directionalVector.y}, Player, Power, isLifted);
  _throwAngle = 0;
}

void PlayerBehavior::CheckIfNextBall() {
  while (!NextBalls.empty()) {
    const engine::ObjectId next = NextBalls.front();
    NextBalls.erase(NextBalls.begin());
    BallBehavior* disc = LiveDisc(GetScene(), next);
    if (!disc) continue;  // a queued disc that ended meanwhile
    HasTheDisc = false;
    IsDoingSP = false;
    IsEngaging = true;
    Ball = next;
    // it comes to the character and is picked up at the contact
    disc->CurrentPlayer = Player;
    disc->IsNextBall = false;
    disc->HasHitPlayer = false;
    return;
  }
  ResetThrow();
}

void PlayerBehavior::ResetThrow() {
  HasTheDisc = false;
  PlayAnimation("Idle");
  IsDoingSP = false;
  IsEngaging = false;
}

}  // namespace game
