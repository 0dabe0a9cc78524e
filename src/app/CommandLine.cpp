/*
 * Turns the argument list into an Options record in one pass from left to right. Each word is cut
 * into a name and an optional inline value, looked up in OptionNames, then handled by the branch
 * for its name, which may consume the next word as its value. The first fault ends the pass with a
 * message in ParseResult::error while the options read so far stay filled in, so a caller tests
 * the error before it uses them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace app {

namespace {

// Takes the whole string as a decimal number or refuses it. errno is cleared first because strtoll
// sets it on overflow and does not reset it on success. Text after the digits leaves end short of
// the terminator, so 12a fails, and out is written on success only.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

}  // namespace

// The parser checks a name against this list before it tries its branches, so a new option needs
// an entry here as well as a branch, and a line in Usage written by hand.
const std::vector<std::string>& OptionNames() {
  static const std::vector<std::string> names = {
      "--scene",   "--set",   "--data-dir", "--seed",     "--headless", "--frames",  "--until-match-end",
      "--screenshot", "--window", "--ai-p1", "--input", "--record", "--content", "--bindings",
      "--get",     "--stats", "--version",  "--help",     "-h"};
  return names;
}

std::string Usage() {
  return "usage: discduel [options]\n"
         "  --scene NAME        start in scene NAME instead of the first scene\n"
         "  --set KEY=VALUE     write a stored setting before starting (int, or \"text\" for strings); repeatable\n"
         "  --data-dir DIR      folder of the settings store (default: the per-user data folder)\n"
         "  --seed N            seed the random source (same seed + same input = same game)\n"
         "  --headless          no window and no sound device; frames run as fast as they can\n"
         "  --frames N          run N frames, then quit with exit code 0\n"
         "  --until-match-end   quit as soon as a match or challenge has ended and left its scene\n"
         "  --screenshot FILE   save the last frame drawn as PNG (works with --headless)\n"
         "  --window WxH        size of the window or offscreen picture in pixels (default 540x960)\n"
         "  --ai-p1[=LEVEL]     let the computer play player one too (LEVEL: easy, normal, hard)\n"
         "  --input FILE        play the input events of FILE as if a player made them\n"
         "  --record FILE       write this run's input events to FILE\n"
         "  --content DIR       read content from DIR instead of the installed (or built) content folder\n"
         "  --bindings FILE     key bindings that replace the defaults\n"
         "  --get KEY           print the stored value of KEY and exit\n"
         "  --stats             at exit, print one line of key=value pairs\n"
         "  --version           print the version and exit\n"
         "  -h, --help          print this help and exit\n"
         "\n"
         "keys (player one | player two):\n"
         "  Left, Right | A, D              walk and aim\n"
         "  Up or Space | W                 throw (without the disc: dash)\n"
         "  Down or Left Shift | S          lift (without the disc: charge the super throw)\n"
         "  F1 | F2                         hand the player to the computer and back\n"
         "  arrows, Enter | W A S D, Space  menus: move the frame, press the framed button\n"
         "  Page Down or Enter, Page Up or Backspace   next and previous page over a court\n"
         "  Escape                          back; pauses a match\n"
         "  F11, Alt+Enter                  full screen on and off\n"
         "  the mouse is a finger: it presses the on-screen buttons\n"
         "\n"
         "game controllers: the first two connected drive player one and two (d-pad or left stick walk,\n"
         "south throws, east or west lifts, Start is the back key); extra controller mappings are read from\n"
         "SDL_GAMECONTROLLERCONFIG and from gamecontrollerdb.txt beside the settings\n"
         "\n"
         "files: the per-user data folder (~/.local/share/DiscDuel/DiscDuel/, or --data-dir) holds\n"
         "settings.db and an optional gamecontrollerdb.txt\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&](const std::string& e) {
    r.error = e;
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string inlineValue;
    bool hasInline = false;
    // The cut is at the first equals sign, so --set=Volume=5 becomes the name --set and the value
    // Volume=5. A word without the two dashes is left whole, which makes -h=1 an unknown option.
    if (a.rfind("--", 0) == 0) {
      if (auto eq = a.find('='); eq != std::string::npos) {
        inlineValue = a.substr(eq + 1);
        a = a.substr(0, eq);
        hasInline = true;
      }
    }
    // The inline value wins; otherwise the next word is taken and i moves past it, so the loop
    // does not read it as an option. It fails when the option is the last word.
    auto value = [&](std::string& out) -> bool {
      if (hasInline) {
        out = inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    auto flag = [&]() { return !hasInline; };
    const auto& known = OptionNames();
    if (std::find(known.begin(), known.end(), a) == known.end()) return fail("unknown option '" + args[i] + "'");
    std::string v;
    if (a == "--scene" || a == "--data-dir" || a == "--screenshot" || a == "--input" || a == "--record" ||
        a == "--content" || a == "--get" || a == "--bindings") {
      // Both --scene= and a missing word are refused, so after a parse without error an empty text
      // field in Options means that its option was not given.
      if (!value(v) || v.empty()) return fail(a + " needs a value");
      if (a == "--scene") o.scene = v;
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--screenshot") o.screenshot = v;
      if (a == "--input") o.input = v;
      if (a == "--record") o.record = v;
      if (a == "--content") o.content = v;
      if (a == "--get") o.get = v;
      if (a == "--bindings") o.bindings = v;
    } else if (a == "--set") {
      if (!value(v)) return fail("--set needs KEY=VALUE");
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) return fail("--set needs KEY=VALUE, got '" + v + "'");
      std::string key = v.substr(0, eq), val = v.substr(eq + 1);
      long long n = 0;
      // Quotes are tested before numbers so that digits can be stored as text: Name="7" gives the
      // text 7, Name=7 the int 7. The length test keeps a lone quote from counting as both the
      // opening and the closing one.
      if (val.size() >= 2 && val.front() == '"' && val.back() == '"') {
        o.sets.push_back({key, val.substr(1, val.size() - 2)});
      } else if (ParseInt(val, n)) {
        if (n < INT_MIN || n > INT_MAX) return fail("--set " + key + ": " + val + " is out of the int range");
        o.sets.push_back({key, static_cast<int>(n)});
      } else {
        o.sets.push_back({key, val});
      }
    } else if (a == "--window") {
      long long w = 0, h = 0;
      // A missing value is treated as one without an x, so both end in the same message. For
      // 540x960 the x is at 3, which leaves 540 and 960; 540x960x2 fails because the second part
      // is not a number.
      const size_t x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return fail("--window needs WIDTHxHEIGHT, each 64 to 8192 pixels");
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.sizeGiven = true;
    } else if (a == "--seed" || a == "--frames") {
      long long n = 0;
      // Zero passes, and as both fields are optional it stays distinct from an option that was not
      // given.
      if (!value(v) || !ParseInt(v, n) || n < 0) return fail(a + " needs a whole number >= 0");
      if (a == "--seed")
        o.seed = static_cast<unsigned long long>(n);
      else
        o.frames = static_cast<long>(n);
    } else if (a == "--ai-p1") {
      o.aiP1 = true;
      // The level is read from the inline part alone. In --ai-p1 hard the second word is taken as
      // an option of its own and refused; without a level aiP1Level is left as it was.
      if (hasInline) {
        if (inlineValue == "easy")
          o.aiP1Level = 0;
        else if (inlineValue == "normal")
          o.aiP1Level = 1;
        else if (inlineValue == "hard")
          o.aiP1Level = 2;
        else
          return fail("--ai-p1 takes =easy, =normal or =hard, not '" + inlineValue + "'");
      }
    } else if (a == "--headless" || a == "--until-match-end" || a == "--stats" || a == "--version" ||
               a == "--help" || a == "-h") {
      if (!flag()) return fail(a + " takes no value");
      if (a == "--headless") o.headless = true;
      if (a == "--until-match-end") o.untilMatchEnd = true;
      if (a == "--stats") o.stats = true;
      if (a == "--version") o.version = true;
      if (a == "--help" || a == "-h") o.help = true;
    } else {
      // Reached by a name that is in OptionNames but has no branch above.
      return fail("unknown option '" + args[i] + "'");
    }
  }
  return r;
}

}  // namespace app
