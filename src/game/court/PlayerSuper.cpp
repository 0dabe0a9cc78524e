// The character's side of the super throw: charging it, releasing it, and the shout.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "game/court/BallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/SuperBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"
#include "game/court/PunchlineBehavior.h"
#include "game/state/PunchlinesData.h"

namespace game {

using engine::Vec3;

void PlayerBehavior::CastSP() {
  // With an SPMaxCooldown of 3, three catches of discs last thrown by someone else bring the count
  // to 0 and allow a charge.
  if (IsEngaging || SPCooldown > 0) return;
  IsCastingSP = true;
  // The charge is a time window: CatchTheDisc turns a catch into a super only while IsCastingSP is
  // set, and this call closes it.
  Invoke("ResetCastSP", _castSPCooldown, &PlayerBehavior::ResetCastSP);
  StretchOnCastSP();
  Direction = game::Direction::Standby;
  IsMoving = false;
  SetOrientation(false);
  SetAnimationOn(false);
  if (engine::SpriteRenderer* s = CurrentSprite(); s && SPSprite) s->Sprite = SPSprite;
  GetScene().TryInstantiate(CastSPEffect.path, Object().Position(), Object().Euler());
}

void PlayerBehavior::ResetCastSP() {
  IsCastingSP = false;
  // If the disc was caught during the charge, the aim picture is showing and the animation must
  // stay off, as SetSpriteFromAngle refuses to change the aim while it runs.
  if (!HasTheDisc) {
    SetAnimationOn(true);
    ShowStandingSprite();
    PlayAnimation("Idle");
  }
}

void PlayerBehavior::StretchOnCastSP() {
  Object().SetLocalScale({0.8f, 1.2f, 1});
  Invoke("ResetStretch", 0.1, &PlayerBehavior::ResetStretch);
}

void PlayerBehavior::Super() {
  if (!HasTheDisc) return;
  Punchline();
  SPCooldown = SPMaxCooldown;
  // The release has to come before CheckIfNextBall at 0.4, which may point Ball at the next queued
  // disc or clear HasTheDisc.
  Invoke("SuperAfterDelay", 0.15, &PlayerBehavior::SuperAfterDelay);
  SetAnimationOn(true);
  PlayAnimation("Throw");
  Invoke("CheckIfNextBall", 0.4, &PlayerBehavior::CheckIfNextBall);
}

void PlayerBehavior::Punchline() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* shout = scene.TryInstantiate("Prefabs/Punchline", Object().Position(), Object().Euler());
  if (!shout) return;
  if (engine::SceneObject* canvas = scene.Find("Canvas")) shout->SetParent(canvas);
  // Set again after the parent changes, so the shout appears at the character.
  shout->SetPosition(Object().Position());
  engine::SceneObject* text = shout->Child(0);
  if (!text) return;
  // against the computer the human sits at the bottom: player two's shout must read for them
  if (_isAgainstAI && Player == CurrentPlayer::PlayerTwo) {
    Vec3 e = text->LocalEuler();
    e.z += 180;
    text->SetLocalEuler(e);
  }
  if (auto* line = text->Get<PunchlineBehavior>(); line && Svc().random)
    line->Text = PunchlinesData::RandomPunchline(CharacterNumber, *Svc().random);
}

// The burst and sound come before the checks, so they play even if no disc is thrown.
void PlayerBehavior::SuperAfterDelay() {
  engine::Scene& scene = GetScene();
  SuperBehavior::SpawnReleaseBurst(scene, Player);
  PlayThrowSound(1);

  BallBehavior* disc = LiveDisc(scene, Ball);
  if (disc && disc->IsThrownBy != CurrentPlayer::None) return;  // it flies already
  // a disc that has since gone to someone else is not this character's to throw
  if (disc && disc->CurrentPlayer == Player) {
    if (auto* super = Object().Get<SuperBehavior>()) {
      // The aim is added to the forward vector: -0.5 gives (-0.5, 1) for player one and (-0.5, -1)
      // for player two.
      ShowStandingSprite();  // the disc leaves the hand
      super->LaunchSuper({_throwAngle + _directionalVector.x, _directionalVector.y}, Player, Power,
                         _directionalVector, Ball, 0, engine::TemplateRef{});
    } else {
      // A character without a SuperBehavior throws the disc the ordinary way, unlifted.
      disc->Throw({_throwAngle + _directionalVector.x, _directionalVector.y}, Player, Power, false);
    }
  }
  // The next aim starts straight ahead again.
  _throwAngle = 0;
  if (engine::SceneObject* glow = scene.TryInstantiate(CastSPEffect.path, Object().Position(), Object().Euler()))
    if (auto* s = glow->Get<engine::SpriteRenderer>()) s->Tint = SuperColor;
}

}  // namespace game
