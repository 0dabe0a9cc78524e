#pragma once

#include <functional>
#include <string>

namespace engine {

// Pad layouts added to SDL's own, from text in SDL's layout format (one pad a line:
// "GUID,name,a:b0,b:b1,...", '#' comments). SDL itself reads SDL_GAMECONTROLLERCONFIG;
// this is for the file a player drops beside the settings.
class ControllerDatabase {
 public:
  struct Result {
    int added = 0;        // layouts SDL took (new or replacing one)
    int otherSystem = 0;  // lines for another system, skipped as SDL skips them
    int bad = 0;          // lines SDL could not read
    int firstBadLine = 0;
    std::string firstBadReason;
  };

  // Each line goes to SDL on its own: a broken line costs only itself.
  static Result AddFromText(const std::string& text);
  // Nothing happens for a missing file. Anything else worth knowing (what was read, a
  // broken line, a file that cannot be read) is one line for `log`.
  static Result AddFromFile(const std::string& path, const std::function<void(const std::string&)>& log);
};

}  // namespace engine
