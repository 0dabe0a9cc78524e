#include "game/court/EffectBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/CustomAudio.h"
#include "game/state/Vibration.h"

namespace game {

void EffectBehavior::Start() {
  if (Effect != EffectType::None) PlayEffectSound();
  if (VibrateDuration != 0) Vibrate(Svc(), VibrateDuration);  // checks the "Vibrations" option
  Invoke("HideAfterDelay", DelayBeforeHide, &EffectBehavior::HideAfterDelay);
  Invoke("DestroyAfterDelay", DelayBeforeDestroy, &EffectBehavior::DestroyAfterDelay);
}

void EffectBehavior::Update() {
  engine::SceneObject* followed = GetScene().Get(ObjectToFollow);
  if (!followed) return;
  const engine::Vec3 p = followed->Position();
  const auto* player = followed->Get<PlayerBehavior>();
  const float dx = player && player->Direction == Direction::Left ? -0.25f : 0.25f;
  Object().SetPosition({p.x + dx, p.y, p.z});
}

void EffectBehavior::PlayEffectSound() {
  // the sound identifiers belong to the match controller, which loaded them
  const GameManagerBehavior* gm = FindGameManager(GetScene());
  if (!gm) return;
  int id = 0;
  switch (Effect) {
    case EffectType::Catch: id = gm->CatchAudioFileID; break;
    case EffectType::Dash: id = gm->DashAudioFileID; break;
    case EffectType::Goal: id = gm->GoalAudioFileID; break;
    case EffectType::Lift: id = gm->LiftAudioFileID; break;
    case EffectType::QuickEffect:
    case EffectType::Super01: id = gm->QuickEffectAudioFileID; break;
    case EffectType::CastSP: id = gm->CastSPAudioFileID; break;
    case EffectType::WallHit: id = gm->WallHitAudioFileID; break;
    case EffectType::None: break;
  }
  if (id != 0) CustomAudio::PlayEffect(Svc(), id, 1);
}

void EffectBehavior::HideAfterDelay() {
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->SetEnabled(false);
}

void EffectBehavior::DestroyAfterDelay() { GetScene().Destroy(&Object()); }

}  // namespace game
