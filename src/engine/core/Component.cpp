/*
 * Connects a component to its owner object, its scene and the scheduler. Delayed calls and
 * routines are filed under key_, and cancelling goes by the same key; without a scheduler these
 * calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool on) {
  // OnEnable and OnDisable are for changes only, so setting the same value again is silent.
  if (on == enabled_) return;
  enabled_ = on;
  // Before Awake, or under an inactive object, only the flag changes. enabled_ is already set when
  // the callback runs.
  if (owner_ && owner_->ActiveInHierarchy() && awoken_) {
    if (on)
      OnEnable();
    else
      OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

ObjectId Component::Id() const { return owner_ ? owner_->Id() : ObjectId{}; }

// Needs an owner, as do Svc() and the scheduling calls built on it.
Scene& Component::GetScene() const { return owner_->GetScene(); }

const Services& Component::Svc() const { return owner_->GetScene().Svc(); }

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn) {
  if (auto* s = Svc().scheduler) s->Schedule(key_, name, delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  if (auto* s = Svc().scheduler) s->Cancel(key_, name);
}

bool Component::IsInvoking(const std::string& name) const {
  auto* s = Svc().scheduler;
  return s && s->IsScheduled(key_, name);
}

void Component::StartRoutine(Routine routine) {
  if (auto* s = Svc().scheduler) s->StartRoutine(key_, std::move(routine));
}

void Component::StopAllRoutines() {
  if (auto* s = Svc().scheduler) s->StopRoutines(key_);
}

}  // namespace engine
