#include "game/court/challenge/LauncherBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/court/BallBehavior.h"
#include "game/court/CourtLookup.h"

namespace game {

namespace {

// A new disc waits out of play, beyond the right wall, until it is fired.
const engine::Vec3 kWaitingSpot{3, 0, 0};
// The disc leaves from the nozzle, just below the machine's centre.
constexpr float kNozzleDrop = 0.25f;

int Draw(const engine::Services& svc, int minInclusive, int maxExclusive) {
  return svc.random ? svc.random->Range(minInclusive, maxExclusive) : minInclusive;
}

}  // namespace

void LauncherBehavior::Start() {
  GetGameManager();
  _power = 1.5f;
}

MatchHost* LauncherBehavior::GetGameManager() {
  _gameManager = FindMatchHandle(GetScene());
  return _gameManager.Get(GetScene());
}

void LauncherBehavior::PlayState(const char* state) const {
  if (auto* a = Object().Get<engine::Animator>()) a->Play(state);
}

void LauncherBehavior::Launch(const engine::TemplateRef& ball) {
  _ballModel = ball;
  PlayState("Launch");
  Invoke("ResetAnimation", 0.5, &LauncherBehavior::ResetAnimation);
  Invoke("LaunchAfterDelay", 0.25, &LauncherBehavior::LaunchAfterDelay);
}

void LauncherBehavior::ResetAnimation() { PlayState("Idle State"); }

void LauncherBehavior::IncrementAngle() {
  if (_throwAngle + kAimStep <= kAimLimit) _throwAngle += kAimStep;
}

void LauncherBehavior::DecrementAngle() {
  if (_throwAngle - kAimStep >= -kAimLimit) _throwAngle -= kAimStep;
}

void LauncherBehavior::LaunchAfterDelay() { PrepareLaunch(DrawLaunch()); }

LauncherBehavior::LaunchDraw LauncherBehavior::DrawLaunch() const {
  LaunchDraw d;
  d.side = Draw(Svc(), 0, 2);
  d.steps = Draw(Svc(), 0, 3);
  d.lob = Draw(Svc(), 0, 2);
  if (d.lob != 0) d.curve = Draw(Svc(), 0, 2);
  return d;
}

void LauncherBehavior::PrepareLaunch(const LaunchDraw& draw) {
  _throwAngle = 0;
  engine::SceneObject* disc = GetScene().TryInstantiate(_ballModel.path);
  if (!disc) {
    Svc().Log("launcher: no disc template '" + _ballModel.path + "', nothing is fired");
    _currentBall = {};
    return;
  }
  disc->SetPosition(kWaitingSpot);
  disc->SetName("Ball");
  _currentBall = disc->Id();
  if (auto* b = disc->Get<BallBehavior>()) {
    b->CatchCount = 1;
    b->CurrentPlayer = CurrentPlayer::None;
  }

  // each step past the bound is refused, so two steps from the middle end at the edge
  for (int i = 0; i < draw.steps; ++i) draw.side != 0 ? IncrementAngle() : DecrementAngle();

  if (draw.lob != 0) {
    Invoke("Lift", 0.1, &LauncherBehavior::Lift);
    LiftDirection = draw.curve != 0 ? Direction::Right : Direction::Left;
  } else {
    Invoke("Throw", 0.1, &LauncherBehavior::Throw);
  }

  Object().SetLocalScale({0.8f, 1.2f, 1});
  Invoke("ResetStretch", 0.1, &LauncherBehavior::ResetStretch);
}

void LauncherBehavior::Throw() { Release(false); }
void LauncherBehavior::Lift() { Release(true); }

void LauncherBehavior::Release(bool isLifted) {
  MatchHost* host = _gameManager.Get(GetScene());
  if (!host) host = GetGameManager();
  BallBehavior* disc = LiveDisc(GetScene(), _currentBall);
  if (!disc) return;  // the disc ended before it was fired (the scene is going, say)
  // the disc's own start counted it back to -1: launched discs are never a serve's pick-up
  disc->CatchCount = 1;
  if (host) host->PlayMatchSound(MatchSound::Throw, 1);
  const engine::Vec3 p = Object().Position();
  disc->Object().SetPosition({p.x, p.y - kNozzleDrop, 0});
  disc->Throw({_throwAngle, -1}, CurrentPlayer::PlayerTwo, _power, isLifted);
  _throwAngle = 0;
}

void LauncherBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

}  // namespace game
