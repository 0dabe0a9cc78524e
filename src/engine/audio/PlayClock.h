#pragma once
#include <chrono>
#include <optional>

namespace engine {

// How long a tune has played, for a source nobody hears: it runs while the tune plays and
// stands still while the tune or the whole game is paused.
class PlayClock {
 public:
  void Restart(bool running) {
    banked_ = 0;
    since_.reset();
    Run(running);
  }
  void Run(bool running) {
    if (running && !since_) since_ = Clock::now();
    if (!running && since_) {
      banked_ += Since(*since_);
      since_.reset();
    }
  }
  double Seconds() const { return banked_ + (since_ ? Since(*since_) : 0.0); }

 private:
  using Clock = std::chrono::steady_clock;
  static double Since(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  }

  double banked_ = 0;
  std::optional<Clock::time_point> since_;
};

}  // namespace engine
