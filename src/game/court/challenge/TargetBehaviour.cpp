/*
 * Runs one target from its appearance to its removal. Start sets a timer, and from then on either
 * a disc's contact or that timer resolves the target, whichever comes first. Both paths meet in
 * DestroyAfterCollisionOrDelay, which turns the shape off, tells the match host and lets the fade
 * play before the object goes.
 */
#include "game/court/challenge/TargetBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/Colliders.h"
#include "game/state/MatchHost.h"

namespace game {

namespace {

constexpr double kFadeSeconds = 1.5;
constexpr double kStretchSeconds = 0.1;

void PlayOn(engine::SceneObject* o, const char* state) {
  if (!o) return;
  if (auto* a = o->Get<engine::Animator>()) a->Play(state);
}

}  // namespace

void TargetBehaviour::Start() {
  _touched = false;
  engine::SceneObject& self = Object();
  if (self.ChildCount() < 2) Svc().Log("target '" + self.Name() + "': no health bar and background children; it waits without them");
  if (engine::SceneObject* bar = self.Child(0)) _healthBar = bar->Id();
  if (engine::SceneObject* back = self.Child(1)) _healthBarBackground = back->Id();
  PlayOn(GetScene().Live(_healthBar), "TargetHealthBar");
  Invoke("HealthBarAtZero", kLifetime, &TargetBehaviour::HealthBarAtZero);
}

void TargetBehaviour::OnCollisionEnter(const engine::Collision& col) {
  engine::SceneObject* other = GetScene().Live(col.other);
  if (!other || !other->CompareTag("Disc")) return;
  // a resolved target has its shape off; a second contact of the same step is late too
  if (_touched || !HasEnabledCollider(Object())) return;
  _touched = true;
  StretchOnCollision();
  DestroyAfterCollisionOrDelay(false);
}

void TargetBehaviour::HealthBarAtZero() {
  // A hit does not cancel the timer: a disc at 3 s starts a fade that lasts until 4.5 s, so this
  // call still comes at 3.5 s and _touched must stop it.
  if (!_touched) DestroyAfterCollisionOrDelay(true);
}

void TargetBehaviour::DestroyAfterCollisionOrDelay(bool lose) {
  engine::Scene& scene = GetScene();
  if (engine::SceneObject* bar = scene.Live(_healthBar)) bar->SetActive(false);
  if (engine::SceneObject* back = scene.Live(_healthBarBackground)) back->SetActive(false);
  // A miss leaves _touched false, so the disabled shape alone makes OnCollisionEnter refuse a disc
  // during the fade.
  SetCollidersEnabled(Object(), false);
  if (MatchHost* host = FindMatchHost(scene)) {
    if (lose)
      host->NewBallChallenge(true);
    else
      host->NewTarget();
  }
  PlayOn(&Object(), "TargetFade");
  Invoke("DestroyAfterDelay", kFadeSeconds, &TargetBehaviour::DestroyAfterDelay);
}

void TargetBehaviour::DestroyAfterDelay() { GetScene().Destroy(&Object()); }

void TargetBehaviour::StretchOnCollision() {
  Object().SetLocalScale({1.1f, 0.9f, 1});
  Invoke("ResetStretch", kStretchSeconds, &TargetBehaviour::ResetStretch);
}

void TargetBehaviour::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

}  // namespace game
