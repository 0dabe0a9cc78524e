#include "game/court/AI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game/court/BallBehavior.h"
#include "game/court/ChallengeAim.h"
#include "game/court/MiddleWallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"
#include "game/state/Keys.h"

namespace game {

using Wish = CharacterIntent::Wish;

namespace {
constexpr float kLinedUp = 0.2f;          // close enough in x to stop walking
constexpr float kNearLine = 0.1f;         // close enough in x for a dash or to count as centred
constexpr float kPredictionReach = 1.25f;  // how far ahead a forerunner is worth a dash
constexpr float kBackCourtBand = 0.25f;   // either side of the back line still counts as on it
constexpr float kSelfGoalReach = 1;       // an own disc nearer than this in y may be a goal
constexpr double kThrowRecovery = 0.5;    // seconds after a throw before the next one
}  // namespace

int AI::Draw(int minInclusive, int maxExclusive) { return _random.Range(minInclusive, maxExclusive); }

float AI::Draw(float minInclusive, float maxInclusive) { return _random.Range(minInclusive, maxInclusive); }

// The computer draws from a source of its own, so that its choices leave the game's draws
// alone: a replay of its wishes without it sees the same camera shakes and frozen goals. Its
// seed comes from a copy of the game's source, which is left as it was.
void AI::SeedOwnRandom() {
  uint64_t seed = Player == CurrentPlayer::PlayerOne ? 0x5eedu : 0x5eed2u;
  if (engine::Random* shared = Svc().random) {
    engine::Random peek = *shared;
    seed ^= static_cast<uint64_t>(peek.Range(0, 1 << 30)) << 30 | static_cast<uint64_t>(peek.Range(0, 1 << 30));
  }
  _random.Seed(seed);
}

CharacterIntent* AI::Wishes() const {
  PlayerBehavior* p = Character();
  return p ? &p->Intent : nullptr;
}

engine::SceneObject* AI::Linked() const {
  engine::SceneObject* o = GetScene().Live(_linkedPlayer);
  return o;
}

PlayerBehavior* AI::Character() const {
  engine::SceneObject* o = Linked();
  return o ? o->Get<PlayerBehavior>() : nullptr;
}

void AI::Start() {
  _ball = {};
  if (engine::SceneObject* b = GetBall()) _ball = b->Id();
  GetPlayers();
  _started = true;
  SeedOwnRandom();
  ResetRandomFactors();
  _canDash = true;
  _isThrowing = false;
  _checkSelfGoal = false;
  _rival = Player == CurrentPlayer::PlayerOne ? CurrentPlayer::PlayerTwo : CurrentPlayer::PlayerOne;
  _isBackCourt = true;
  _canRecenter = true;
  _backCourtY = -1.805f;
  HasHitPredictionDisc = false;
  _mode = SettingsOf(*this).mode;
  _middleWallBehavior = {};
  if (engine::SceneObject* wall = GetScene().Find("MiddleWall01"); wall && wall->Get<MiddleWallBehavior>())
    _middleWallBehavior = wall->Id();
}

// Characters five and six dash further under the computer; the longer dash stays when a human
// takes the side back. It comes with the switch, not with the first decision, so that a side
// set up for the computer is the same side when a replay plays it without one.
void AI::OnEnable() {
  if (auto* p = Object().Get<PlayerBehavior>(); p && p->CharacterNumber > 4) p->DashDistance = 1.1f;
}

void AI::ResetRandomFactors() {
  int level = DifficultyOverride;
  if (level < 0) level = Svc().store ? Svc().store->GetInt(keys::Difficulty, 0) : 0;
  _level = level == 0 || level == 1 ? level : 2;
  switch (level) {
    case 0:  // Easy
      _throwDelay = 0.5f;
      _startReactDistance = Draw(0.25f, 0.45f);
      _startCastDistance = 1;
      _repeatDashCooldown = 1;
      _yBallLimit = 1.5f;
      _canRecenterDelay = 0.75f;
      _canDahEarly = Draw(0, 3) != 0;
      break;
    case 1:  // Normal
      _throwDelay = Draw(0.0f, 0.5f);
      _startReactDistance = Draw(0.3f, 0.4f);
      _startCastDistance = Draw(0.5f, 1.0f);
      _repeatDashCooldown = 0.75f;
      _yBallLimit = 1.25f;
      _canRecenterDelay = 0.625f;
      _canDahEarly = Draw(0, 2) != 0;
      break;
    default:  // Hard, and whatever else was stored
      _throwDelay = 0;
      _startReactDistance = 0.35f;
      _startCastDistance = 0.75f;
      _repeatDashCooldown = 0.5f;
      _yBallLimit = 1;
      _canRecenterDelay = 0.5f;
      _canDahEarly = false;
      break;
  }
  if (Player == CurrentPlayer::PlayerOne) _yBallLimit = -_yBallLimit;
  HasHitPredictionDisc = false;
}

// The decoy of a super throw draws the computer when it is at least as near as the disc.
engine::SceneObject* AI::GetBall() const {
  engine::SceneObject* disc = GetScene().FindWithTag("Disc");
  engine::SceneObject* decoy = GetScene().FindWithTag("DiscShadow");
  engine::SceneObject* self = Linked();
  if (!disc || !decoy || !self) return disc;
  const engine::Vec2 at = self->Position().xy();
  const float toDisc = (disc->Position().xy() - at).Length();
  const float toDecoy = (decoy->Position().xy() - at).Length();
  return toDecoy <= toDisc ? decoy : disc;
}

engine::SceneObject* AI::GetPredictionDisc() const { return GetScene().FindWithTag("PredictionDisc"); }

void AI::GetPlayers() {
  _linkedPlayer = {};
  if (engine::SceneObject* o = FindCharacter(GetScene(), Player)) _linkedPlayer = o->Id();
}

void AI::Decide() {
  if (Svc().clock && Svc().clock->TimeScale() == 0) return;  // paused
  if (!Linked()) GetPlayers();
  engine::SceneObject* ball = GetBall();
  _ball = ball ? ball->Id() : engine::ObjectId{};
  if (!ball) return;
  PlayerBehavior* p = Character();
  auto* disc = ball->Get<BallBehavior>();
  if (!p || !disc) return;

  const CurrentPlayer thrower = disc->IsThrownBy;
  const float dy = std::fabs(Linked()->Position().y - ball->Position().y);
  if (InChallenge()) {
    DecideInChallenge(*ball, *disc);
  } else if (thrower == _rival || (thrower == Player && _checkSelfGoal && dy < kSelfGoalReach)) {
    ActFromBallPosition();
  } else if ((thrower == Player || thrower == CurrentPlayer::None) && _canRecenter && !_isThrowing) {
    Recenter();
  } else {
    p->Intent.Add(Wish::Stop);
  }

  if (p->HasTheDisc && !_isThrowing) {
    _isThrowing = true;
    Invoke("Throw", InChallenge() ? ChallengeThrowDelay() : _throwDelay, &AI::Throw);
  }
}

void AI::DashTo(game::Direction direction) {
  CharacterIntent* wishes = Wishes();
  if (!wishes) return;
  wishes->Add(direction == game::Direction::Left ? Wish::DashLeft : Wish::DashRight);
  HoldBackTheNextDash();
}

// Dashes the way the character already faces: towards the net from the back line.
void AI::DashAhead() {
  if (CharacterIntent* wishes = Wishes()) wishes->Add(Wish::Dash);
  HoldBackTheNextDash();
}

void AI::HoldBackTheNextDash() {
  _canDash = false;
  Invoke("ResetDashPossibility", _repeatDashCooldown, &AI::ResetDashPossibility);
}

void AI::ActFromBallPosition() {
  PlayerBehavior* p = Character();
  engine::SceneObject* ball = GetScene().Live(_ball);
  if (!p || !ball) return;
  const engine::Vec2 own = Linked()->Position().xy();
  const engine::Vec2 at = ball->Position().xy();

  // A disc flying straight at the back line is answered with the super.
  if (HasHitPredictionDisc && _isBackCourt && !InChallenge()) {
    if (p->SPCooldown <= 0) p->Intent.Add(Wish::Lift);
    return;
  }

  // Meet the disc's forerunner at the net, unless the middle wall in front is up. The
  // forerunner comes from the net's side: below player two, above player one.
  if (engine::SceneObject* m = GetPredictionDisc()) {
    const engine::Vec2 mp = m->Position().xy();
    const float ahead = Player == CurrentPlayer::PlayerOne ? mp.y - own.y : own.y - mp.y;
    if (ahead > 0 && std::fabs(mp.x - own.x) < kNearLine && ahead <= kPredictionReach && _canDash && _isBackCourt) {
      const bool wants = Draw(0, 3) != 0;
      const MiddleWallBehavior* wall = nullptr;
      if (engine::SceneObject* w = GetScene().Live(_middleWallBehavior)) wall = w->Get<MiddleWallBehavior>();
      if (wants && (!wall || wall->Order != 2)) {
        DashAhead();
        return;
      }
    }
  }

  // Not yet far enough into the own half to be worth a move.
  if (Player == CurrentPlayer::PlayerTwo ? at.y < _startReactDistance : at.y > -_startReactDistance) return;

  const bool deep = Player == CurrentPlayer::PlayerTwo ? at.y > _yBallLimit : at.y < _yBallLimit;
  if (_canDahEarly && at.x + p->DashDistance < own.x && _canDash) {
    DashTo(game::Direction::Left);
    return;
  }
  if (deep) {
    if (at.x + kNearLine < own.x && _canDash) {
      DashTo(game::Direction::Left);
      return;
    }
    if (at.x - kNearLine > own.x && _canDash) {
      DashTo(game::Direction::Right);
      return;
    }
  } else if (at.x - p->DashDistance > own.x && _canDash) {
    DashTo(game::Direction::Right);
    return;
  }

  if (at.x + kLinedUp < own.x) {
    p->Intent.Add(Wish::WalkLeft);
    return;
  }
  if (at.x - kLinedUp > own.x) {
    p->Intent.Add(Wish::WalkRight);
    return;
  }
  const bool cast = !InChallenge() && p->SPCooldown <= 0 && (at - own).Length() <= _startCastDistance;
  p->Intent.Add(cast ? Wish::Lift : Wish::Stop);
}

void AI::Recenter() {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  HasHitPredictionDisc = false;
  const float x = self->Position().x;
  bool centred = false;
  if (x + kNearLine < 0)
    p->Intent.Add(Wish::WalkRight);
  else if (x - kNearLine > 0)
    p->Intent.Add(Wish::WalkLeft);
  else
    centred = true;

  const float line = std::fabs(_backCourtY);
  const float y = self->Position().y;
  const bool offTheLine = Player == CurrentPlayer::PlayerOne ? y > -line : y < line;
  if (offTheLine)
    p->Intent.Add(Wish::StepBack);
  else if (centred)
    p->Intent.Add(Wish::Stop);
  _isBackCourt = true;
}

void AI::Throw() {
  PlayerBehavior* p = Character();
  _checkSelfGoal = false;
  if (p && InChallenge()) {
    ChallengeThrow();
  } else if (p) {
    CharacterIntent& wishes = p->Intent;
    const bool right = Draw(0, 2) != 0;
    const int steps = Draw(0, 3);
    for (int i = 0; i < steps; ++i) wishes.Add(right ? Wish::AimRight : Wish::AimLeft);
    if (p->IsCastingSP) {
      wishes.Add(Wish::Super);
    } else if (Draw(0, 2) != 0) {
      wishes.Add(Wish::Lift);
      // still holding the disc, a walk picks the side the lob pulls to
      wishes.Add(Draw(0, 2) != 0 ? Wish::WalkRight : Wish::WalkLeft);
    } else {
      wishes.Add(Wish::Throw);
    }
  }
  _canRecenter = false;
  Invoke("ResetThrowPossibility", kThrowRecovery, &AI::ResetThrowPossibility);
  Invoke("ResetCanRecenter", _canRecenterDelay, &AI::ResetCanRecenter);
}

void AI::ResetThrowPossibility() {
  _checkSelfGoal = true;
  _isThrowing = false;
  ResetRandomFactors();
}

void AI::ResetCanRecenter() { _canRecenter = _isBackCourt || Draw(0, 3) != 0; }

void AI::ResetDashPossibility() {
  _canDash = true;
  if (engine::SceneObject* self = Linked())
    _isBackCourt = std::fabs(std::fabs(self->Position().y) - std::fabs(_backCourtY)) < kBackCourtBand;
}

}  // namespace game
