/*
 * Feeds pad layout text to SDL one line at a time and counts the outcomes. AddFromFile reads the
 * whole file, passes it to AddFromText and turns the returned counts into one log line. The
 * layouts go into SDL's own table, so nothing is kept here beyond the Result.
 */
#include "engine/input/ControllerDatabase.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The value of the "platform:" field, or empty when the line has none.
std::string PlatformOf(const std::string& line) {
  const auto at = line.find("platform:");
  if (at == std::string::npos) return "";
  // Nine is the length of "platform:". With no comma after it, find gives npos and substr stops at
  // the end of the line; "platform:Linux," gives "Linux".
  const auto from = at + 9;
  return line.substr(from, line.find(',', from) - from);
}

}  // namespace

ControllerDatabase::Result ControllerDatabase::AddFromText(const std::string& text) {
  Result r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::string platform = PlatformOf(line);
    // A line without the field goes to SDL whatever the system.
    if (!platform.empty() && platform != SDL_GetPlatform()) {
      ++r.otherSystem;
      continue;
    }
    if (SDL_GameControllerAddMapping(line.c_str()) >= 0) {
      ++r.added;
      continue;
    }
    // The old count is tested, so only the first failure is kept; SDL_GetError is read before a
    // later line can overwrite it.
    if (r.bad++ == 0) {
      r.firstBadLine = lineNo;
      r.firstBadReason = SDL_GetError();
    }
  }
  return r;
}

ControllerDatabase::Result ControllerDatabase::AddFromFile(const std::string& path,
                                                           const std::function<void(const std::string&)>& log) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream file(path, std::ios::binary);
  if (std::filesystem::is_directory(path, ec) || !file) {
    log(path + ": cannot be read; pads keep SDL's own layouts");
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  const Result r = AddFromText(text.str());
  std::string line = path + ": " + std::to_string(r.added) + " pad layouts read";
  if (r.bad > 0) {
    line += "; " + std::to_string(r.bad) + " lines are not pad layouts and were skipped (the first, line " +
            std::to_string(r.firstBadLine) + ": " + r.firstBadReason + ")";
  }
  log(line);
  return r;
}

}  // namespace engine
