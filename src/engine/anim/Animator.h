#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a controller of the animation library on this object and its children. Only the
// properties the current state animates are written, so code may own the others; switched
// off, it leaves everything to code and later goes on where it stopped.
class Animator : public ComponentOf<Animator> {
 public:
  static constexpr const char* kTypeName = "Animator";
  std::string Controller;  // name in the animation library; changing it restarts at the default state

  // Restarts `state` from time 0 (also the current one). An unknown state is logged and ignored.
  void Play(const std::string& state);
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const;  // false for a flag never set nor declared
  const std::string& CurrentState() const;      // "" before the first frame
  float StateTime() const { return static_cast<float>(time_); }
  bool IsFinished() const { return finished_; }  // a non-looping clip holds its last frame

  // One frame: transitions, then time, then the tracks. Called by AdvanceAnimations.
  void Advance(double dt);

 private:
  bool Resolve();
  void Enter(int state);
  void CheckTransitions();
  void ApplyTracks();
  void WarnOnce(const std::string& key, const std::string& line);
  std::string Who() const;

  std::shared_ptr<const AnimationController> ctrl_;
  std::string loadedName_;
  bool looked_ = false;  // Controller was looked up (found or not) under loadedName_
  int state_ = -1;
  double time_ = 0;
  bool finished_ = false;
  bool entered_ = false;  // entered since the last frame: shows its time 0 before time moves
  std::map<std::string, bool> flags_;
  std::set<std::string> warned_;
};

}  // namespace engine
