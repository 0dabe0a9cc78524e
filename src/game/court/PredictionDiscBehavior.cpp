/*
 * Removes the object when it touches a goal, a training or frozen wall, a target or, after a short
 * wait, a player. Start begins that wait, and both collisions and triggers end in
 * OnCollisionEnter. An AI on the object hit is flagged first, but only while gravity has next to
 * no sideways part.
 */
#include "game/court/PredictionDiscBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/court/AI.h"

namespace game {

void PredictionDiscBehavior::Start() {
  _canBeDestroyedByPlayer = false;
  // it leaves through its own thrower first
  Invoke("CanBeDestroyedByPlayer", 0.05, &PredictionDiscBehavior::CanBeDestroyedByPlayer);
}

bool PredictionDiscBehavior::AcceptContactResponse(engine::ObjectId other) const {
  const engine::SceneObject* o = GetScene().Live(other);
  // An id with no live object behind it is accepted, as only the three disc tags are refused.
  return !(o && (o->CompareTag("Disc") || o->CompareTag("DiscShadow") || o->CompareTag("PredictionDisc")));
}

void PredictionDiscBehavior::CanBeDestroyedByPlayer() { _canBeDestroyedByPlayer = true; }

void PredictionDiscBehavior::OnCollisionEnter(const engine::Collision& collision) {
  if (Object().IsDestroyed()) return;
  engine::SceneObject* other = GetScene().Live(collision.other);
  if (!other) return;
  // An early player contact is ignored and the disc flies on.
  const bool player = other->CompareTag("Player");
  const bool ends = (player && _canBeDestroyedByPlayer) || other->CompareTag("Goal") ||
                    other->CompareTag("TrainingWall") || other->CompareTag("FrozenWall") ||
                    other->CompareTag("Target");
  if (!ends) return;
  if (AI* ai = other->Get<AI>(); ai && Svc().physics) {
    const float gx = Svc().physics->Gravity().x;
    if (gx > -0.1f && gx < 0.1f) ai->HasHitPredictionDisc = true;  // no lift pull: straight at it
  }
  GetScene().Destroy(&Object());
}

}  // namespace game
