/*
 * Runs one controller's state machine for an object and writes the current state's tracks into
 * that object and its children. Advance drives each pass: it resolves the controller, takes a
 * transition or moves the clock, then applies the tracks. Play enters a state directly, and
 * SetBool changes the flags that transitions read. All of them share entered_, or the state it
 * guards, so that a new state is first shown at time 0.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/TrackWriter.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::string Animator::Who() const { return "Animator on '" + Object().Name() + "'"; }

void Animator::WarnOnce(const std::string& key, const std::string& line) {
  if (warned_.insert(key).second) Svc().Log(line);
}

// The controller is looked up on first use, and again whenever Controller names another.
bool Animator::Resolve() {
  // A failed lookup is remembered too, so an unknown name is logged once here and not on every
  // frame.
  if (looked_ && loadedName_ == Controller) return ctrl_ != nullptr;
  looked_ = true;
  loadedName_ = Controller;
  ctrl_ = nullptr;
  state_ = -1;
  finished_ = false;
  if (Controller.empty()) return false;
  if (AnimationLibrary* lib = Svc().animations) ctrl_ = lib->Get(Controller);
  if (!ctrl_) {
    Svc().Log(Who() + ": unknown animation controller '" + Controller + "'");
    return false;
  }
  // try_emplace keeps a value that SetBool stored before the controller was looked up; the start
  // value fills only a gap.
  for (const auto& [flag, value] : ctrl_->flags) flags_.try_emplace(flag, value);
  return true;
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  finished_ = false;
  entered_ = true;
}

void Animator::Play(const std::string& state) {
  if (!Id()) return;  // not on an object yet: nothing to animate nor to log to
  if (!Resolve()) {
    Svc().Log(Who() + ": no controller to play '" + state + "'");
    return;
  }
  const int s = ctrl_->FindState(state);
  if (s < 0) {
    Svc().Log(Who() + ": controller '" + ctrl_->name + "' has no state '" + state + "'");
    return;
  }
  Enter(s);
}

void Animator::SetBool(const std::string& flag, bool value) {
  flags_[flag] = value;
  if (Id() && Resolve() && !ctrl_->HasFlag(flag))
    WarnOnce("flag " + flag, Who() + ": controller '" + ctrl_->name + "' has no flag '" + flag + "'");
}

bool Animator::GetBool(const std::string& flag) const {
  auto it = flags_.find(flag);
  if (it != flags_.end()) return it->second;
  if (ctrl_)
    for (const auto& [name, value] : ctrl_->flags)
      if (name == flag) return value;
  return false;
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return ctrl_ && state_ >= 0 ? ctrl_->states[static_cast<size_t>(state_)].name : kNone;
}

void Animator::CheckTransitions() {
  auto holds = [&](const AnimTransition& t) {
    for (const auto& [flag, value] : t.when)
      if (GetBool(flag) != value) return false;
    return true;
  };
  // The first transition that holds decides; one that leads to the current state keeps it
  // running instead of restarting it every frame.
  auto take = [&](const std::vector<AnimTransition>& list) {
    for (const auto& t : list)
      if (holds(t)) {
        if (t.to != state_) Enter(t.to);
        return true;
      }
    return false;
  };
  // A transition of the state's own that holds, even one back to the same state, keeps anyState
  // from being tried.
  if (!take(ctrl_->states[static_cast<size_t>(state_)].transitions)) take(ctrl_->anyState);
}

void Animator::Advance(double dt) {
  if (!(dt > 0) || !IsActiveAndEnabled() || !Resolve()) return;
  if (state_ < 0) Enter(ctrl_->defaultState);
  // A state just entered by Play or as the default skips both the transitions and the clock, so
  // its first frame is shown before a flag can move it on.
  if (!entered_) CheckTransitions();
  if (!entered_) {
    const AnimState& s = ctrl_->states[static_cast<size_t>(state_)];
    time_ += dt;
    // With length 1, time 0.9 and dt 0.25 a loop goes on at 0.15, so its rhythm is kept; a move to
    // next starts at 0 and drops the rest.
    if (time_ >= s.length) {
      if (s.loop)
        time_ = std::fmod(time_, static_cast<double>(s.length));
      else if (s.next >= 0)
        Enter(s.next);
      else {
        // Until a transition leads away, later passes end here again and keep writing the last
        // frame.
        time_ = s.length;
        finished_ = true;
      }
    }
  }
  entered_ = false;
  ApplyTracks();
}

void Animator::ApplyTracks() {
  // Keep the controller alive even if a track's side effects reach back into this animator.
  const std::shared_ptr<const AnimationController> ctrl = ctrl_;
  const AnimState& s = ctrl->states[static_cast<size_t>(state_)];
  const float t = static_cast<float>(time_);
  for (const AnimTrack& track : s.tracks) {
    SceneObject* target = &Object();
    for (const std::string& child : track.target) {
      target = target->FindChild(child);
      if (!target) break;
    }
    // The key joins state, path and property, so a broken track is reported once while the other
    // tracks still run.
    const std::string key = s.name + "|" + track.targetPath + "|" + PropertyName(track.property);
    if (!target) {
      WarnOnce(key, Who() + ": state '" + s.name + "' animates missing child '" + track.targetPath + "'");
      continue;
    }
    if (!WriteTrackValue(*target, track.property, track.Sample(t)))
      WarnOnce(key, Who() + ": '" + target->Name() + "' has nothing for a " + PropertyName(track.property) + " track");
  }
}

}  // namespace engine
