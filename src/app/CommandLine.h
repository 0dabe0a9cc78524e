#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// What the command line asks for. See Usage() for the options.
struct Options {
  std::string scene;
  std::vector<std::pair<std::string, std::variant<int, std::string>>> sets;
  std::string dataDir;
  std::optional<unsigned long long> seed;
  bool headless = false;
  std::optional<long> frames;
  bool untilMatchEnd = false;
  std::string screenshot;
  bool aiP1 = false;
  int aiP1Level = -1;  // -1: the stored "Difficulty"; 0 easy, 1 normal, 2 hard
  std::string input;
  std::string record;
  std::string content;
  std::string get;
  bool stats = false;
  bool version = false;
  bool help = false;
  std::string bindings;
  int width = 540, height = 960;  // of the window, or of the offscreen picture
  bool sizeGiven = false;         // --window was on the line: it wins over the remembered window
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// Every option the parser understands; any other is refused as unknown.
const std::vector<std::string>& OptionNames();

}  // namespace app
