/*
 * Runs a court effect from start to removal. Start plays the sound, vibrates if asked and sets two
 * timers, one that hides the sprite and one that destroys the object. Until then Update keeps the
 * effect beside the object it follows, if there is one.
 */
#include "game/court/EffectBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/PlayerBehavior.h"
#include "game/state/MatchHost.h"
#include "game/state/CustomAudio.h"
#include "game/state/Vibration.h"

namespace game {

void EffectBehavior::Start() {
  if (Effect != EffectType::None) PlayEffectSound();
  if (VibrateDuration != 0) Vibrate(Svc(), VibrateDuration);  // checks the "Vibrations" option
  // Both delays count from the start, not from each other: with 0.3 and 0.5 the object lives on
  // unseen for 0.2 seconds.
  Invoke("HideAfterDelay", DelayBeforeHide, &EffectBehavior::HideAfterDelay);
  Invoke("DestroyAfterDelay", DelayBeforeDestroy, &EffectBehavior::DestroyAfterDelay);
}

void EffectBehavior::Update() {
  // Looked up again each frame because the followed object may end first; the effect then stays
  // where it last was.
  engine::SceneObject* followed = GetScene().Live(ObjectToFollow);
  if (!followed) return;
  const engine::Vec3 p = followed->Position();
  const auto* player = followed->Get<PlayerBehavior>();
  // Sits on the side the player faces; anything that isn't a player gets the right side.
  const float dx = player && player->Direction == Direction::Left ? -0.25f : 0.25f;
  Object().SetPosition({p.x + dx, p.y, p.z});
}

void EffectBehavior::PlayEffectSound() {
  const MatchHost* host = FindMatchHost(GetScene());
  // Sounds go through the match host, so a scene without one stays silent.
  if (!host) return;
  switch (Effect) {
    case EffectType::Catch: host->PlayMatchSound(MatchSound::Catch, 1); break;
    case EffectType::Dash: host->PlayMatchSound(MatchSound::Dash, 1); break;
    case EffectType::Goal: host->PlayMatchSound(MatchSound::Goal, 1); break;
    case EffectType::Lift: host->PlayMatchSound(MatchSound::Lift, 1); break;
    case EffectType::QuickEffect:
    case EffectType::Super01: host->PlayMatchSound(MatchSound::QuickEffect, 1); break;
    case EffectType::CastSP: host->PlayMatchSound(MatchSound::CastSP, 1); break;
    case EffectType::WallHit: host->PlayMatchSound(MatchSound::WallHit, 1); break;
    case EffectType::None: break;
  }
}

void EffectBehavior::HideAfterDelay() {
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->SetEnabled(false);
}

void EffectBehavior::DestroyAfterDelay() { GetScene().Destroy(&Object()); }

}  // namespace game
