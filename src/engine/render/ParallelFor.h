#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

#include "engine/core/Threading.h"

namespace engine {

// Runs job(i) for every i below `count` on up to `threads` threads (the caller's among them).
// Each job's exception is kept in its own slot, so what a caller reports does not depend on
// which thread got there first.
template <class Job>
std::vector<std::exception_ptr> ParallelFor(size_t count, unsigned threads, Job job) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < count;) {
      try {
        job(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  threads = std::clamp<unsigned>(threads, 1u, static_cast<unsigned>(std::max<size_t>(count, 1)));
  if (!kThreadsAvailable) threads = 1;
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return errors;
}

}  // namespace engine
