/*
 * Plays parsed script lines into the state in order, with next_ marking the first line not yet
 * applied; a file is read whole and then takes the same path as a text.
 */
#include "engine/input/ScriptedInputSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/InputError.h"

namespace engine {

ScriptedInputSource ScriptedInputSource::FromText(const std::string& text,
                                                  const std::vector<std::string>& buttonNames,
                                                  const std::string& sourceName) {
  return ScriptedInputSource(ParseInputScript(text, buttonNames, sourceName));
}

ScriptedInputSource ScriptedInputSource::FromFile(const std::string& path,
                                                  const std::vector<std::string>& buttonNames) {
  // a folder opens as an empty file: it would play as a script without events
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw InputError(path, 0, "not a file");
  std::ifstream file(path);
  if (!file) throw InputError(path, 0, "cannot open the input script");
  std::ostringstream text;
  text << file.rdbuf();
  return FromText(text.str(), buttonNames, path);
}

// Catches up on skipped frames: with lines at frames 3 and 5, asking for 6 after 2 applies both.
// It stops at the first later line, so lines_ has to be in frame order.
void ScriptedInputSource::Feed(long frame, InputState& state) {
  while (next_ < lines_.size() && lines_[next_].frame <= frame) {
    state.Apply(lines_[next_].event);
    ++next_;
  }
}

}  // namespace engine
