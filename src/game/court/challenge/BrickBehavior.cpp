#include "game/court/challenge/BrickBehavior.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/court/BallBehavior.h"
#include "game/court/Colliders.h"
#include "game/state/MatchHost.h"

namespace game {

namespace {

constexpr double kStretchSeconds = 0.1;
constexpr double kTouchedSeconds = 0.25;
constexpr double kFadeSeconds = 1.5;

// Bricks of the wall that are not being removed; fading ones still count. A brick that finished
// fading earlier in this frame stays a child until the frame ends, so two bricks that finish
// in the same frame must not count each other, or neither would see itself as the last.
size_t BricksLeft(const engine::Scene& scene, const engine::SceneObject& wall) {
  size_t n = 0;
  for (engine::ObjectId id : wall.Children())
    if (scene.Live(id)) ++n;
  return n;
}

}  // namespace

engine::TextLabel* BrickBehavior::Label() const {
  engine::SceneObject* first = Object().Child(0);
  return first ? first->Get<engine::TextLabel>() : nullptr;
}

void BrickBehavior::ShowHP() const {
  if (engine::TextLabel* label = Label()) label->Text = std::to_string(HP < 0 ? 0 : HP);
}

void BrickBehavior::ShowPicture(const engine::SpriteRef& picture) const {
  if (auto* s = Object().Get<engine::SpriteRenderer>(); s && picture) s->Sprite = picture;
}

void BrickBehavior::Start() {
  ShowHP();
  _isDead = false;
  _touchedCount = 0;
}

void BrickBehavior::OnCollisionEnter(const engine::Collision& collision) {
  // a fading brick has its box off; a contact of the same step may still come in
  if (_isDead) return;
  engine::SceneObject* other = GetScene().Live(collision.other);
  if (!other || !other->CompareTag("Disc")) return;
  const auto* disc = other->Get<BallBehavior>();
  ++_touchedCount;
  HP -= disc && disc->QuickDisk ? 2 : 1;
  ShowHP();
  StretchOnCollision();
  if (HP <= 0) {
    DestroyAfterCollision();
    return;
  }
  ShowPicture(SpriteTouched);
  Invoke("ResetSprite", kTouchedSeconds, &BrickBehavior::ResetSprite);
}

void BrickBehavior::StretchOnCollision() {
  Object().SetLocalScale({1.1f, 0.9f, 1});
  Invoke("ResetStretch", kStretchSeconds, &BrickBehavior::ResetStretch);
}

void BrickBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void BrickBehavior::ResetSprite() {
  // only the latest of several quick hits brings the idle picture back
  const bool lastPending = _touchedCount == 1;
  --_touchedCount;
  if (lastPending && !_isDead) ShowPicture(SpriteIdle);
}

void BrickBehavior::DestroyAfterCollision() {
  _isDead = true;
  SetCollidersEnabled(Object(), false);
  ShowPicture(SpriteDeath);
  if (auto* a = Object().Get<engine::Animator>()) a->Play("BrickFade");
  Invoke("DestroyAfterDelay", kFadeSeconds, &BrickBehavior::DestroyAfterDelay);
}

void BrickBehavior::DestroyAfterDelay() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* wall = Object().Parent();
  if (wall && wall->Name() == "Breakout" && !wall->IsDestroyed() && BricksLeft(scene, *wall) == 1) {
    if (MatchHost* host = FindMatchHost(scene)) host->NewBreakout();
    if (engine::SceneObject* ball = scene.Find("Ball"))
      if (auto* disc = ball->Get<BallBehavior>()) {
        // the new wall starts from a fresh serve; a disc already in hand just loses the pace
        // it gathered on the old wall
        if (disc->CurrentPlayer == CurrentPlayer::None) {
          scene.Destroy(ball);
          // its sideways pull would bend the next serve
          if (Svc().physics) Svc().physics->SetGravity({0, 0});
        } else {
          disc->ResetSpeed();
        }
      }
  }
  scene.Destroy(&Object());
}

}  // namespace game
