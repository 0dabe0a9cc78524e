#pragma once

#include <optional>

#include "engine/render/WindowShape.h"

namespace engine {

class SettingsStore;

// The window's size and full-screen state from one run to the next, in settings keys of
// their own. What the store holds is only trusted when it would fit on the screen now:
// anything else (never written, zero, negative, from a bigger screen) opens the default.
class WindowMemory {
 public:
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kFullscreenKey = "WindowFullscreen";
  static constexpr int kSmallest = 64;  // as small as the command line allows

  // `usableWidth` x `usableHeight`: the room the screen leaves for a window (0 x 0 when
  // unknown). `asked`: a size from the command line, which wins for this run; the window
  // then opens in a window, whatever the store says.
  WindowMemory(const SettingsStore& store, WindowShape defaults, int usableWidth, int usableHeight,
               std::optional<WindowShape> asked);

  const WindowShape& Start() const { return start_; }
  // Keeps what the player changed during the run (a size asked for on the command line
  // is a one-off and is not kept unless the player resized the window after).
  void Save(SettingsStore& store, const WindowShape& now) const;

 private:
  WindowShape start_;
  bool asked_ = false;
};

}  // namespace engine
