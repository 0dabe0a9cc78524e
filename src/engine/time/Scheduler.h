#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

using OwnerKey = uint64_t;

// Scheduled calls of named operations and stepped routines, on game time. Everything belongs
// to an owner (a component) and is cancelled with it. Due work runs in order of due time, then
// of scheduling; work scheduled while the scheduler runs waits for the next frame at the
// earliest, so a zero delay means "later this frame's tick, after everything already due".
class Scheduler {
 public:
  void Schedule(OwnerKey owner, std::string name, double delay, std::function<void()> fn);
  void Cancel(OwnerKey owner, const std::string& name);
  bool IsScheduled(OwnerKey owner, const std::string& name) const;
  void StartRoutine(OwnerKey owner, Routine routine);
  void StopRoutines(OwnerKey owner);
  void CancelOwner(OwnerKey owner);  // calls and routines
  void Clear();

  // Moves game time forward by dt (already scaled) and runs what is due.
  void Advance(double dt);
  double Now() const { return now_; }
  size_t Pending() const { return entries_.size(); }

 private:
  struct Entry {
    OwnerKey owner;
    std::string name;  // empty for routines
    double due;
    uint64_t seq;
    std::function<void()> fn;
    std::shared_ptr<Routine> routine;
    bool cancelled = false;
  };
  void Insert(Entry e);
  void StepRoutine(OwnerKey owner, std::shared_ptr<Routine> r);

  std::vector<Entry> entries_;  // kept sorted by (due, seq)
  double now_ = 0;
  uint64_t seq_ = 0;
  bool running_ = false;
};

}  // namespace engine
