#pragma once

#include <ostream>

#include "engine/input/InputState.h"

namespace engine {

// Writes each frame's events as input script lines; playing the result with
// ScriptedInputSource gives the same InputState frame by frame.
class InputRecorder {
 public:
  explicit InputRecorder(std::ostream& out);

  // Call once per frame after the source has filled the state.
  void Record(long frame, const InputState& state);

 private:
  std::ostream& out_;
};

}  // namespace engine
