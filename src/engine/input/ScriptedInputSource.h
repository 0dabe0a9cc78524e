#pragma once

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine {

// Plays an input script: each line's event applies at the start of its frame.
class ScriptedInputSource : public InputSource {
 public:
  // Throws InputError naming the line for a bad script; `buttonNames` are the buttons a
  // script may press (those of the bindings in use).
  static ScriptedInputSource FromText(const std::string& text, const std::vector<std::string>& buttonNames,
                                      const std::string& sourceName = "script");
  static ScriptedInputSource FromFile(const std::string& path, const std::vector<std::string>& buttonNames);

  explicit ScriptedInputSource(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

  // The frame of the last event (0 for an empty script), so a replay knows
  // when it is over.
  long LastFrame() const { return lines_.empty() ? 0 : lines_.back().frame; }
  bool Finished() const { return next_ >= lines_.size(); }

 protected:
  void Feed(long frame, InputState& state) override;

 private:
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
};

}  // namespace engine
