/*
 * Moves one character around the court: walking, dashing, being pushed aside and walking back to
 * its line. Each Update lets the computer decide, acts on the collected wishes, then advances a
 * running dash or recentering by one step. Dash only records a start, an end and a direction;
 * AlterDashSpeed covers the distance over the following frames until EndDash clears the state.
 * Direction, IsDashing and HasTheDisc are shared with the throwing and super code, and decide
 * whether a key walks, bends a dash or aims a lift.
 */
#include "game/court/PlayerBehavior.h"

#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/AI.h"
#include "game/court/EffectBehavior.h"
#include "game/court/MimicShadow.h"
#include "game/state/MatchHost.h"

namespace game {

using engine::Vec3;

engine::Animator* PlayerBehavior::Animation() const { return Object().Get<engine::Animator>(); }
engine::SpriteRenderer* PlayerBehavior::CurrentSprite() const { return Object().Get<engine::SpriteRenderer>(); }

void PlayerBehavior::Start() {
  HasTheDisc = false;
  // These two are the reference for later: ResetInitialPosition returns to the position, and
  // SetOrientation treats the rotation as facing forward.
  _initialPosition = Object().Position();
  _initialRotation = Object().LocalEuler();
  if (engine::SpriteRenderer* s = CurrentSprite()) _standingSprite = s->Sprite;
  if (Player == CurrentPlayer::PlayerTwo) {
    SetPlayerTwoAngleSprites();
    _directionalVector = {0, -1};
  } else {
    _directionalVector = {0, 1};
  }
  _throwAngle = 0;
  LiftDirection = game::Direction::Standby;
  _gameManager = FindMatchHandle(GetScene());
  _dashingDirection = _diagonalDashingDirection = game::Direction::Standby;
  _dashCooldown = 0.3f;
  _castSPCooldown = 1;
  _canDash = true;
  // The super starts uncharged: CastSP refuses until this has been counted down to 0 by catching
  // discs that someone else threw last.
  SPCooldown = SPMaxCooldown;

  const MatchSettings settings = SettingsOf(*this);
  _isAgainstWall = settings.opponent == Opponent::Wall;
  if (!_isAgainstWall) _isAgainstAI = settings.opponent == Opponent::AI;
  ConsecutiveHit = 0;

  // The silhouette that follows the character.
  if (engine::SceneObject* mimic =
          GetScene().TryInstantiate("Prefabs/MimicShadow", Object().Position(), Object().Euler())) {
    _mimicShadow = mimic->Id();
    if (auto* m = mimic->Get<MimicShadow>()) m->LinkedObject = Id();
  }
  _canMoveToNet = settings.mode == GameMode::Duel || settings.mode == GameMode::Catch ||
                  settings.mode == GameMode::Tournament;
  _backCourtY = -1.805f;
  _frontNetYDashDistance = 1;
}

float PlayerBehavior::DistanceWall() const {
  if (const MatchHost* host = _gameManager.Get(GetScene())) return host->SideLimit();
  return 1.65f;
}

void PlayerBehavior::PlayAnimation(const char* state) {
  if (engine::Animator* a = Animation()) a->Play(state);
}

void PlayerBehavior::SetAnimationOn(bool on) {
  if (engine::Animator* a = Animation()) a->SetEnabled(on);
}

// The animations tint and squash but draw no picture: once an action is over the standing
// picture comes back, so no aim or dash pose (the aim poses show the disc in hand) stays.
void PlayerBehavior::ShowStandingSprite() {
  if (engine::SpriteRenderer* s = CurrentSprite(); s && _standingSprite) s->Sprite = _standingSprite;
}

void PlayerBehavior::Update() {
  // the side's wishes come first: a key pressed this frame moves the character this frame,
  // and the computer, when it plays this side, decides now, on the court as it was drawn
  if (AI* ai = Object().Get<AI>(); ai && ai->Enabled() && ai->Started()) ai->Decide();
  // Must come after the computer's decision, or its wishes would be acted on a frame late.
  ApplyIntent();
  if (IsDashing) {
    if (HasTheDisc) {
      EndDash();
    } else {
      // The step is signed by the direction stored when the dash began: left, player two going
      // forward and player one going back all lower their coordinate, so with a WalkDistance of
      // 0.03 they get -0.03.
      float d = WalkDistance;
      if (_dashingDirection == game::Direction::Left ||
          (Player == CurrentPlayer::PlayerTwo && _dashingDirection == game::Direction::Standby) ||
          (Player == CurrentPlayer::PlayerOne && _dashingDirection == game::Direction::BackDash))
        d = -d;
      // Only the axis is read from Direction. Eject turns the character round after starting its
      // dash, which swaps left and right but keeps the axis.
      const bool horizontal = Direction == game::Direction::Left || Direction == game::Direction::Right;
      const Vec3 p = Object().Position();
      if (horizontal)
        AlterDashSpeed(d, _dashingStart.x, _dashingEnd.x, p.x, false);
      else
        AlterDashSpeed(d, _dashingStart.y, _dashingEnd.y, p.y, true);
      // A bent dash adds one plain walking step sideways per frame on top of the forward or
      // backward motion.
      if (_diagonalDashingDirection == game::Direction::Left || _diagonalDashingDirection == game::Direction::Right) {
        Vec3 q = Object().Position();
        q.x += _diagonalDashingDirection == game::Direction::Left ? -WalkDistance : WalkDistance;
        Object().SetPosition(q);
        AvoidEnteringWall();
      }
    }
  }
  if (IsControlledByAI && ControlledAction == game::ControlledAction::Recenter) Recenter();
}

void PlayerBehavior::Move(game::Direction direction) {
  // The first sideways move during a forward or backward dash bends it into a diagonal;
  // _isDiagonalDashing keeps later ones from changing its side before EndDash.
  if (IsDashing && (Direction == game::Direction::Standby || Direction == game::Direction::BackDash) &&
      !_isDiagonalDashing) {
    _diagonalDashingDirection = direction;
    _isDiagonalDashing = true;
    SetDiagonalOrientation();
    return;
  }
  // A character holding the disc stands still, so the same keys choose the side of a lift instead.
  if (HasTheDisc) {
    LiftDirection = direction;
    return;
  }
  if (IsCastingSP || IsDashing) return;
  Direction = direction;
  SetOrientation(false);
  Vec3 p = Object().Position();
  p.x += direction == game::Direction::Left ? -WalkDistance : WalkDistance;
  Object().SetPosition(p);
  AvoidEnteringWall();
  IsMoving = true;
}

void PlayerBehavior::Standby() {
  if (IsDashing) return;
  Direction = game::Direction::Standby;
  IsMoving = false;
  SetOrientation(false);
}

void PlayerBehavior::AvoidEnteringWall() {
  const float limit = DistanceWall();
  const Vec3 p = Object().Position();
  if (p.x < -limit) Object().SetPosition({-limit, p.y, 0});
  if (p.x > limit) Object().SetPosition({limit, p.y, 0});
}

void PlayerBehavior::SetOrientation(bool isDash) {
  bool moving = true;
  switch (Direction) {
    case game::Direction::Left: Object().SetLocalEuler({0, 0, 90}); break;
    case game::Direction::Right: Object().SetLocalEuler({0, 0, -90}); break;
    case game::Direction::Standby:
      Object().SetLocalEuler(_initialRotation);
      // Facing forward counts as moving only in a dash; on foot it means standing still.
      moving = isDash;
      break;
    case game::Direction::BackDash:
      Object().SetLocalEuler({_initialRotation.x, _initialRotation.y, _initialRotation.z + 180});
      break;
  }
  if (engine::Animator* a = Animation()) a->SetBool("IsMoving", moving);
}

void PlayerBehavior::SetDiagonalOrientation() {
  // Tripling the angle mirrors it for player two, who plays downwards: forward and right is -45
  // for player one and -135 for player two, while back and right gives -405, the same as -45.
  const float m = Player == CurrentPlayer::PlayerTwo ? 3.0f : 1.0f;
  const bool right = _diagonalDashingDirection == game::Direction::Right;
  float a = 0;
  if (_dashingDirection == game::Direction::Standby)
    a = right ? -45.0f : 45.0f;
  else
    a = right ? -135.0f : 135.0f;
  Object().SetLocalEuler({0, 0, m * a});
}

void PlayerBehavior::Dash() {
  if (!_canDash || IsCastingSP) return;
  const float b = std::fabs(_backCourtY);
  const Vec3 p = Object().Position();
  const float side = Player == CurrentPlayer::PlayerTwo ? -1.0f : 1.0f;
  bool vertical = false;
  float length = 0;
  if (Direction == game::Direction::Standby && _canMoveToNet) {
    vertical = true;
    const float y = std::fabs(p.y);
    // Near the back line, with |y| between 1.555 and 2.055, the dash goes one unit towards the
    // net. From elsewhere it returns to the line: player one at y = -0.8 gets a length of -(1.805
    // - 0.8) = -1.005 and ends at -1.805.
    if (b - 0.25f < y && y < b + 0.25f) {
      length = _frontNetYDashDistance * side;
    } else {
      Direction = game::Direction::BackDash;
      length = -(b - y) * side;
    }
  } else {
    switch (Direction) {
      case game::Direction::Left: length = -DashDistance; break;
      case game::Direction::Right: length = DashDistance; break;
      case game::Direction::Standby: length = DashDistance * side; break;
      case game::Direction::BackDash: length = -DashDistance * side; break;
    }
  }
  _canDash = false;
  IsDashing = true;
  SetOrientation(true);
  // Kept apart from Direction, which may change while the dash is still running.
  _dashingDirection = Direction;
  _dashingStart = p;
  _dashingEnd = vertical ? Vec3{p.x, p.y + length, p.z} : Vec3{p.x + length, p.y, p.z};
  const float limit = DistanceWall();
  // The end is pulled in to the side limit, since AlterDashSpeed finishes on reaching it and a
  // target beyond the wall could not be reached.
  if (_dashingEnd.x > limit || _dashingEnd.x < -limit) {
    _dashingEnd.x = _dashingEnd.x > 0 ? limit : -limit;
    _dashingEnd.z = 0;
  }
  StretchOnDash();
  // The animation stays off until EndDash, or if a catch cuts the dash short, until the disc is
  // thrown.
  SetAnimationOn(false);
  if (engine::SpriteRenderer* s = CurrentSprite(); s && DashSprite) s->Sprite = DashSprite;
  // The cooldown counts from the start of the dash, whether or not the dash has finished by then.
  Invoke("ResetDash", _dashCooldown, &PlayerBehavior::ResetDash);

  engine::Scene& scene = GetScene();
  Vec3 behind = Object().Euler();
  behind.z += 180;
  scene.TryInstantiate(DashEffect.path, Object().Position(), behind);
  if (engine::SceneObject* fx = scene.TryInstantiate(DashEffectParticles.path, Object().Position(), Object().Euler()))
    if (auto* effect = fx->Get<EffectBehavior>()) effect->ObjectToFollow = Id();
}

// Takes one frame's step of a dash. `distance` already carries the sign, while `start`, `end` and
// `currentPos` are coordinates on the axis of travel. With a DashDistance of 0.8, a dash from
// -1.805 to -0.805 moves 0.09 a frame up to about -1.07, then 0.015 a frame until it reaches the
// end.
void PlayerBehavior::AlterDashSpeed(float distance, float start, float end, float currentPos, bool vertical) {
  const float d3 = DashDistance / 3.0f;
  auto step = [&](float amount) {
    Vec3 p = Object().Position();
    if (vertical)
      p.y += amount;
    else
      p.x += amount;
    Object().SetPosition(p);
    // the last step of a sideways dash must not carry the character into the wall
    if (!vertical) AvoidEnteringWall();
  };
  if ((start < end && currentPos < end - d3) || (start > end && currentPos > end + d3)) {
    step(3 * distance);
    return;
  }
  // Reaching or passing the end finishes the dash, and so does a dash whose start and end are
  // equal.
  if (!((start < end && currentPos < end) || (start > end && currentPos > end))) {
    EndDash();
    return;
  }
  const Vec3 span = _dashingEnd - _dashingStart;
  const float straight = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
  // A dash of at most half DashDistance keeps full speed to its end; slowing down would take up
  // most or all of it.
  step(straight <= DashDistance * 0.5f ? 3 * distance : 0.5f * distance);
}

void PlayerBehavior::EndDash() {
  _isDiagonalDashing = false;
  IsDashing = false;
  Direction = _dashingDirection = _diagonalDashingDirection = game::Direction::Standby;
  SetOrientation(false);
  // When a catch ended the dash, the picture and the stopped animation belong to the aim pose, so
  // they are left alone.
  if (!HasTheDisc) {
    SetAnimationOn(true);
    ShowStandingSprite();
    PlayAnimation("Idle");
    // Blanks the shadow briefly so that it does not linger in the dash pose before copying the
    // standing picture.
    if (engine::SceneObject* mimic = GetScene().Live(_mimicShadow))
      if (auto* m = mimic->Get<MimicShadow>()) m->ForceSprite(engine::SpriteRef{});
  }
}

void PlayerBehavior::StretchOnDash() {
  Object().SetLocalScale({1.1f, 0.9f, 1});
  Invoke("ResetStretch", 0.1, &PlayerBehavior::ResetStretch);
}

void PlayerBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }
void PlayerBehavior::ResetDash() { _canDash = true; }

// Aims are measured along the court's x for both players, but player two faces the other way, so
// its pictures are mirrored: index 0 trades with 4, 1 with 3, and 2 stays. A second call would
// undo the swap.
void PlayerBehavior::SetPlayerTwoAngleSprites() {
  if (AngleSprites.size() < 5) return;
  std::swap(AngleSprites[0], AngleSprites[4]);
  std::swap(AngleSprites[1], AngleSprites[3]);
}

void PlayerBehavior::Recenter() {
  IsControlledByAI = true;
  // The disc has to go first, because Move would otherwise only set LiftDirection and the
  // character would not walk.
  if (HasTheDisc) {
    HasTheDisc = false;
    SetAnimationOn(true);
    PlayAnimation("Idle");
  }
  ControlledAction = game::ControlledAction::Recenter;
  const float x = Object().Position().x;
  bool xDone = false;
  // The dead zone of 0.1 either side is wider than a 0.03 step, so the walk settles instead of
  // swinging around 0: from 0.5 it takes 14 steps and stops near 0.08.
  if (x < -0.1f)
    Move(game::Direction::Right);
  else if (x > 0.1f)
    Move(game::Direction::Left);
  else
    xDone = true;

  // StepBack runs even while x is still off, so both axes close in together.
  const bool yDone = !StepBack();
  if (xDone && yDone && !IsDashing) {
    Direction = game::Direction::Standby;
    IsMoving = false;
    SetOrientation(false);
  }
}

void PlayerBehavior::Eject(engine::Vec2 ballPosition) {
  // Dash refuses during a charge or cooldown, so both are lifted first, even when the ball turns
  // out to be more than 2 units away.
  IsCastingSP = false;
  _canDash = true;
  const Vec3 p = Object().Position();
  if ((p.xy() - ballPosition).Length() > 2) return;
  Direction = p.x > ballPosition.x ? game::Direction::Right : game::Direction::Left;
  Dash();
  // Turns the character back to face the ball while the dash carries it away; this works because
  // the motion follows _dashingDirection, set inside Dash.
  Direction = Direction == game::Direction::Right ? game::Direction::Left : game::Direction::Right;
  SetOrientation(false);
}

void PlayerBehavior::ResetInitialPosition() { Object().SetPosition(_initialPosition); }

}  // namespace game
