/*
 * Turns the press, hold and release of one button into wishes on a character's intent, which the
 * character acts on later. The dispatcher calls BeganAction, then DoAction for each frame held,
 * then EndAction. Left and right arrows of a side share a hold count that repeats the aim step, so
 * each clears the other's. Characters and the opposite arrow are kept as ids and resolved on every
 * use, because the object may be gone.
 */
#include "game/control/TouchControlBehavior.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/AI.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

using Wish = CharacterIntent::Wish;

void TouchControlBehavior::FindPlayer() {
  // When no character is found the old id stays as it was.
  if (engine::SceneObject* o = FindCharacter(GetScene(), Player)) _player = o->Id();
}

PlayerBehavior* TouchControlBehavior::Character() {
  engine::SceneObject* o = GetScene().Live(_player);
  return o ? o->Get<PlayerBehavior>() : nullptr;
}

TouchControlBehavior* TouchControlBehavior::OtherArrow() const {
  engine::SceneObject* o = GetScene().Live(_otherArrowBehavior);
  return o ? o->Get<TouchControlBehavior>() : nullptr;
}

void TouchControlBehavior::Start() {
  FindPlayer();
  _directionKeptHoldedStartValue = 0;
  _directionKeptHoldedDelay = 10;
  // Player two's Left button looks for "RightP2", and its Right button for "LeftP2"; other actions
  // have no opposite.
  const std::string digit = Player == CurrentPlayer::PlayerTwo ? "2" : "1";
  std::string other;
  if (Action == GenericTapAction::Left) other = "RightP" + digit;
  if (Action == GenericTapAction::Right) other = "LeftP" + digit;
  if (!other.empty())
    if (engine::SceneObject* o = GetScene().Find(other)) _otherArrowBehavior = o->Id();
  ResetDirectionHolded();
}

void TouchControlBehavior::BeganAction() {
  // Only a press looks the character up again; holding and releasing do without one until then.
  if (!GetScene().Live(_player)) FindPlayer();
  if (PlayerBehavior* p = Character()) {
    CharacterIntent& intent = p->Intent;
    switch (Action) {
      case GenericTapAction::Left:
        intent.Add(Wish::AimLeft);
        ResetDirectionHolded();
        break;
      case GenericTapAction::Right:
        intent.Add(Wish::AimRight);
        ResetDirectionHolded();
        break;
      case GenericTapAction::Throw: intent.Add(Wish::Throw); break;
      case GenericTapAction::Lift: intent.Add(Wish::Lift); break;
      case GenericTapAction::Super: intent.Add(Wish::Super); break;
      case GenericTapAction::PlayerAI:
      case GenericTapAction::Field: break;
    }
  }
  StretchOnPress();
}

void TouchControlBehavior::DoAction() {
  PlayerBehavior* p = Character();
  if (!p) return;
  if (Action != GenericTapAction::Left && Action != GenericTapAction::Right) return;
  p->Intent.Add(Action == GenericTapAction::Left ? Wish::WalkLeft : Wish::WalkRight);
  // Counted before the check, so the first held frame is 1.
  ++DirectionKeptHolded;
  CheckIfDirectionKeptHolded();
}

void TouchControlBehavior::EndAction() {
  // Runs before the character check, so the count clears even when the character is gone.
  ResetDirectionHolded();
  PlayerBehavior* p = Character();
  // the court-covering button works without a character
  if (!p && Action != GenericTapAction::Field) return;
  switch (Action) {
    case GenericTapAction::Left:
    // p is not null here: the check above lets a missing character through only for Field.
    case GenericTapAction::Right: p->Intent.Add(Wish::Stop); break;
    case GenericTapAction::PlayerAI: ActivateAI(); break;
    case GenericTapAction::Field:
      // while the score panels are up (the match walks the characters back) a tap does not pause
      if (p && p->IsControlledByAI) break;
      if (MatchHost* host = FindMatchHost(GetScene())) host->OnBackButtonPressed();
      break;
    default: break;
  }
}

void TouchControlBehavior::ActivateAI() {
  engine::SceneObject* character = FindCharacter(GetScene(), Player);
  AI* ai = character ? character->Get<AI>() : nullptr;
  if (!ai) return;
  const bool on = !ai->Enabled();
  ai->SetEnabled(on);
  // the switch is lit while the computer plays this side
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->SetEnabled(on);
}

void TouchControlBehavior::StretchOnPress() {
  Object().SetLocalScale({1.1f, 0.9f, 1});
  // The squash lasts a tenth of a second, then the scale returns to 1 whatever it was before the
  // press.
  Invoke("ResetStretch", 0.1, &TouchControlBehavior::ResetStretch);
}

void TouchControlBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void TouchControlBehavior::ResetDirectionHolded() {
  DirectionKeptHolded = _directionKeptHoldedStartValue;
  if (TouchControlBehavior* other = OtherArrow()) other->DirectionKeptHolded = _directionKeptHoldedStartValue;
}

void TouchControlBehavior::CheckIfDirectionKeptHolded() {
  // With a delay of 10, counts 10, 20 and 30 each add an aim step. The press already gave one, so
  // 20 held frames make three in all.
  if (DirectionKeptHolded < 1 || DirectionKeptHolded % _directionKeptHoldedDelay != 0) return;
  PlayerBehavior* p = Character();
  if (!p) return;
  if (Action == GenericTapAction::Right) p->Intent.Add(Wish::AimRight);
  if (Action == GenericTapAction::Left) p->Intent.Add(Wish::AimLeft);
}

}  // namespace game
