#pragma once
#include <cstdint>

namespace engine {

// The fixed 60 Hz game frame. Game time advances by the frame length times the global time
// scale; at time scale 0 it stands still while frames (and Update) go on.
class Clock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  void Tick();  // one frame has passed
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  double DeltaTime() const { return kFrameSeconds * timeScale_; }  // game seconds of this frame
  double Time() const { return time_; }                             // game seconds since start
  double UnscaledTime() const { return unscaled_; }
  int64_t Frame() const { return frame_; }

 private:
  double timeScale_ = 1.0;
  double time_ = 0;
  double unscaled_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine
