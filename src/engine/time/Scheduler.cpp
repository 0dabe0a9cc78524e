#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::Insert(Entry e) {
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
    return a.due < b.due || (a.due == b.due && a.seq < b.seq);
  });
  entries_.insert(pos, std::move(e));
}

void Scheduler::Schedule(OwnerKey owner, std::string name, double delay, std::function<void()> fn) {
  if (delay < 0) delay = 0;
  Insert(Entry{owner, std::move(name), now_ + delay, ++seq_, std::move(fn), nullptr});
}

void Scheduler::Cancel(OwnerKey owner, const std::string& name) {
  for (auto& e : entries_)
    if (e.owner == owner && !e.routine && e.name == name) e.cancelled = true;
}

bool Scheduler::IsScheduled(OwnerKey owner, const std::string& name) const {
  for (const auto& e : entries_)
    if (!e.cancelled && e.owner == owner && !e.routine && e.name == name) return true;
  return false;
}

void Scheduler::StartRoutine(OwnerKey owner, Routine routine) {
  auto r = std::make_shared<Routine>(std::move(routine));
  StepRoutine(owner, std::move(r));
}

void Scheduler::StepRoutine(OwnerKey owner, std::shared_ptr<Routine> r) {
  double wait = r->Step();
  if (wait < 0) return;
  Insert(Entry{owner, {}, now_ + wait, ++seq_, nullptr, std::move(r)});
}

void Scheduler::StopRoutines(OwnerKey owner) {
  for (auto& e : entries_)
    if (e.owner == owner && e.routine) e.cancelled = true;
}

void Scheduler::CancelOwner(OwnerKey owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.cancelled = true;
}

void Scheduler::Clear() {
  for (auto& e : entries_) e.cancelled = true;
  if (!running_) entries_.clear();
}

void Scheduler::Advance(double dt) {
  now_ += dt;
  if (dt <= 0) return;  // time stands still: nothing becomes due
  running_ = true;
  // what a call throws leaves the scheduler as it would be after the frame
  struct Finish {
    Scheduler& s;
    ~Finish() {
      s.running_ = false;
      std::erase_if(s.entries_, [](const Entry& e) { return e.cancelled; });
    }
  } finish{*this};
  uint64_t limit = seq_;  // work added from here on waits for the next frame
  size_t i = 0;
  while (i < entries_.size()) {
    Entry& e = entries_[i];
    if (e.due > now_ + 1e-9) break;
    if (e.cancelled || e.seq > limit) {
      ++i;
      continue;
    }
    Entry taken = std::move(e);
    entries_.erase(entries_.begin() + static_cast<long>(i));
    if (taken.routine)
      StepRoutine(taken.owner, std::move(taken.routine));
    else if (taken.fn)
      taken.fn();
    // entries may have been inserted before i: restart the scan, skipping what is not runnable
    i = 0;
  }
}

}  // namespace engine
