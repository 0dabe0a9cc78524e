// An input script: parsed, played into an input state, and written back line by line, which
// must read back to the very same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputBindings.h"
#include "engine/input/InputError.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/control/KeyBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> buttons = game::KeyBindings().ButtonNames();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::ScriptLine> lines;
  try {
    lines = engine::ParseInputScript(text, buttons, "fuzz.script");
  } catch (const engine::InputError&) {
    return 0;
  }
  std::string written;
  for (const auto& line : lines) written += engine::FormatInputScriptLine(line.frame, line.event) + "\n";
  const std::vector<engine::ScriptLine> again = engine::ParseInputScript(written, buttons, "written");
  if (again.size() != lines.size()) std::abort();
  for (size_t i = 0; i < lines.size(); ++i)
    if (again[i].frame != lines[i].frame || !(again[i].event == lines[i].event)) std::abort();

  // only the frames that hold events and the one after each: the held-back events land there
  engine::ScriptedInputSource source(std::move(lines));
  engine::InputState state;
  long last = -1;
  for (const auto& line : again) {
    for (long f : {line.frame, line.frame + 1}) {
      if (f <= last) continue;
      source.BeginFrame(f, state);
      last = f;
    }
  }
  return 0;
}
