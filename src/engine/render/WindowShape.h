#pragma once

namespace engine {

// How the window stands: its size in window coordinates when it is not full screen (a
// full-screen window keeps the size it returns to), and whether it fills the screen.
struct WindowShape {
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  bool operator==(const WindowShape&) const = default;
};

}  // namespace engine
