#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// One line of an input script: an event and the frame it applies in.
struct ScriptLine {
  long frame = 0;
  InputEvent event;
  int lineNumber = 0;
};

// Reads the input script text format (see docs/input-script.md). Button
// names must be in `buttonNames`. Throws InputError "<sourceName>:<line>: why"
// for unknown kinds, names, phases, bad numbers, extra words or frames going
// backwards.
std::vector<ScriptLine> ParseInputScript(const std::string& text, const std::vector<std::string>& buttonNames,
                                         const std::string& sourceName = "script");

// The script line for one event, without a newline; floats are written so
// that reading them back gives the very same value.
std::string FormatInputScriptLine(long frame, const InputEvent& event);

}  // namespace engine
