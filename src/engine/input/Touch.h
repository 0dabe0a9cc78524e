#pragma once

namespace engine {

// Where a touch is in its life during one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, id 0) in window pixels, origin top-left.
struct Touch {
  int id = 0;
  float x = 0.0f;
  float y = 0.0f;
  TouchPhase phase = TouchPhase::Began;

  bool operator==(const Touch&) const = default;
};

}  // namespace engine
