/*
 * Writes input events as script text below a heading the parser skips, flushing per frame so
 * finished frames leave the stream's buffer.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputScript.h"

namespace engine {

InputRecorder::InputRecorder(std::ostream& out) : out_(out) { out_ << "# frame  kind  args\n"; }

void InputRecorder::Record(long frame, const InputState& state) {
  for (const InputEvent& e : state.FrameEvents()) out_ << FormatInputScriptLine(frame, e) << '\n';
  out_.flush();
}

}  // namespace engine
