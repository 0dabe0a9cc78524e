#pragma once

namespace app {

// Turns real time into fixed game steps: the time that passed is banked and spent one step at
// a time, so the game keeps its own rate whatever rate the display shows pictures at (a
// 120 Hz screen shows each step twice, a 50 Hz one now and then skips one).
class FramePacer {
 public:
  // After a stall (a slow disk, a debugger, a dragged window) at most maxSteps run at once and
  // the rest of the time is let go: a burst of unseen steps would only jolt the player.
  FramePacer(double stepSeconds, int maxSteps) : step_(stepSeconds), maxSteps_(maxSteps) {}

  // `seconds` of real time have passed since the last call; returns how many steps to run now.
  int Advance(double seconds);
  // How long until the next step is due (0 when one is due already).
  double UntilNextStep() const { return banked_ >= step_ ? 0.0 : step_ - banked_; }
  // Forgets the banked time: the time the window spent away is not played back.
  void Restart() { banked_ = 0; }

 private:
  double step_;
  int maxSteps_;
  double banked_ = 0;
};

}  // namespace app
