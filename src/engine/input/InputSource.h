#pragma once

#include "engine/input/InputState.h"

namespace engine {

// Where a frame's input comes from: the SDL events, a script or a recording
// all look the same to the game.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Starts frame `frame` on the state and applies that frame's events.
  void BeginFrame(long frame, InputState& state) {
    state.StartFrame();
    Feed(frame, state);
  }

 protected:
  // Applies the events of `frame` (and of any frame skipped before it).
  virtual void Feed(long frame, InputState& state) = 0;
};

}  // namespace engine
