/*
 * Gives a wall its reaction to a disc: a lit picture for a quarter of a second and a shorter
 * squash. OnCollisionEnter starts both and schedules their ends, with _touchedCount holding the
 * picture until the latest hit has run out.
 */
#include "game/court/challenge/TargetWallBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr double kTouchedSeconds = 0.25;
constexpr double kStretchSeconds = 0.1;

}  // namespace

void TargetWallBehaviour::Start() { _touchedCount = 0; }

void TargetWallBehaviour::OnCollisionEnter(const engine::Collision& col) {
  engine::SceneObject* other = GetScene().Live(col.other);
  if (!other || !other->CompareTag("Disc")) return;
  ++_touchedCount;
  ShowSprite(SpriteTouched);
  StretchOnCollision();
  // every hit schedules its own reset; only the last one brings the idle picture back
  Invoke("ResetSprite", kTouchedSeconds, &TargetWallBehaviour::ResetSprite);
}

void TargetWallBehaviour::ResetSprite() {
  // Hits at 0 and 0.1 s bring the count to 2; the reset at 0.25 s lowers it to 1, and the one at
  // 0.35 s shows the idle picture.
  if (_touchedCount == 1) ShowSprite(SpriteIdle);
  if (_touchedCount > 0) --_touchedCount;
}

void TargetWallBehaviour::StretchOnCollision() {
  Object().SetLocalScale({1.1f, 0.9f, 1});
  Invoke("ResetStretch", kStretchSeconds, &TargetWallBehaviour::ResetStretch);
}

void TargetWallBehaviour::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void TargetWallBehaviour::ShowSprite(const engine::SpriteRef& sprite) const {
  if (!sprite) return;
  if (auto* s = Object().Get<engine::SpriteRenderer>()) s->Sprite = sprite;
}

}  // namespace game
