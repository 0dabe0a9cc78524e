/*
 * Converts between input script text and InputEvents, in both directions. ParseInputScript gives
 * each line a fresh LineReader, which hands out words from left to right; the kind word picks the
 * branch that reads the rest, and Finish checks that nothing is left over. The first fault throws
 * an InputError with the source and line, so a caller gets the whole script or none of it.
 * FormatInputScriptLine writes the same grammar, so the two have to change together.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/FloatText.h"
#include "engine/input/InputError.h"

namespace engine {

namespace {

// Far past any window or any session, yet small enough that no sum of them overflows.
constexpr long kMaxFrame = 1'000'000'000;
// Has to fit an int, since ParseTouch narrows the id to one.
constexpr long kMaxTouchId = 1'000'000'000;
constexpr long kMaxPosition = 1'000'000;

// Reads the words of one line and turns each into a value or a clear error.
class LineReader {
 public:
  LineReader(const std::string& line, std::string file, int lineNo) : file_(std::move(file)), line_(lineNo) {
    std::istringstream in(line);
    std::string w;
    while (in >> w) words_.push_back(w);
  }

  bool Empty() const { return words_.empty(); }
  bool AtEnd() const { return next_ >= words_.size(); }

  std::string Word(const char* what) {
    if (AtEnd()) Fail(std::string("missing ") + what);
    return words_[next_++];
  }

  // A whole number within 0 .. most.
  long Whole(const char* what, long most) {
    const std::string w = Word(what);
    long value = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    // An overflowing number is let through here so that it gets the "is more than" message below;
    // "12a" stops early and "x" reads nothing, so both are bad.
    if (end != w.data() + w.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
      Fail(std::string("bad ") + what + " '" + w + "'");
    // Tested on the text, since from_chars leaves value unset on overflow; "-0" is refused as
    // well.
    if (w[0] == '-') Fail(std::string(what) + " must not be negative");
    if (ec != std::errc() || value > most) Fail(std::string(what) + " '" + w + "' is more than " + std::to_string(most));
    return value;
  }

  // A position in window pixels.
  float Position(const char* what) {
    const std::string w = Word(what);
    float value = 0;
    const auto [end, ec] = ParseFloat(w.data(), w.data() + w.size(), value);
    // "inf" and "nan" can parse without an error, so the finite test refuses them. "1e99" is a
    // range error and goes on to the next test.
    if (end != w.data() + w.size() || (ec != std::errc() && ec != std::errc::result_out_of_range) ||
        (ec == std::errc() && !std::isfinite(value)))
      Fail(std::string("bad ") + what + " '" + w + "'");
    // The limits themselves are allowed: 1000000 passes and 1000001 does not.
    if (ec != std::errc() || std::abs(value) > static_cast<float>(kMaxPosition))
      Fail(std::string(what) + " '" + w + "' is out of range " + std::to_string(-kMaxPosition) + " .. " +
           std::to_string(kMaxPosition));
    return value;
  }

  void Finish() {
    if (!AtEnd()) Fail("unexpected '" + words_[next_] + "'");
  }

  // Being noreturn lets ParseTouch and ParseUpDown end in a Fail call without returning a value.
  [[noreturn]] void Fail(const std::string& why) const { throw InputError(file_, line_, why); }

 private:
  std::string file_;
  int line_ = 0;
  std::vector<std::string> words_;
  size_t next_ = 0;
};

InputEvent ParseTouch(LineReader& r) {
  const int id = static_cast<int>(r.Whole("touch id", kMaxTouchId));
  const std::string phase = r.Word("touch phase");
  if (phase == "down" || phase == "move") {
    // Read in separate statements because the order in which call arguments are evaluated is not
    // fixed, and Position consumes a word.
    const float x = r.Position("x");
    const float y = r.Position("y");
    return phase == "down" ? InputEvent::TouchDown(id, x, y) : InputEvent::TouchMove(id, x, y);
  }
  if (phase == "up") {
    // A bare "up" is complete; once another word follows, both x and y are required.
    if (r.AtEnd()) return InputEvent::TouchUp(id);
    const float x = r.Position("x");
    const float y = r.Position("y");
    return InputEvent::TouchUp(id, x, y);
  }
  if (phase == "cancel") return InputEvent::TouchCancel(id);
  r.Fail("unknown touch phase '" + phase + "' (down, move, up or cancel)");
}

bool ParseUpDown(LineReader& r) {
  const std::string phase = r.Word("down or up");
  if (phase == "down") return true;
  if (phase == "up") return false;
  r.Fail("unknown phase '" + phase + "' (down or up)");
}

}  // namespace

std::vector<ScriptLine> ParseInputScript(const std::string& text, const std::vector<std::string>& buttonNames,
                                         const std::string& sourceName) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  long lastFrame = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    LineReader r(raw.substr(0, raw.find('#')), sourceName, lineNo);
    if (r.Empty()) continue;

    ScriptLine line;
    line.lineNumber = lineNo;
    line.frame = r.Whole("frame number", kMaxFrame);
    // Equal frames are fine, as several events can fall in one: 5, 5, 9 passes, while 9 then 5
    // fails.
    if (line.frame < lastFrame) {
      r.Fail("frame " + std::to_string(line.frame) + " comes after frame " + std::to_string(lastFrame));
    }
    lastFrame = line.frame;

    const std::string kind = r.Word("event kind");
    if (kind == "touch") {
      line.event = ParseTouch(r);
    } else if (kind == "key") {
      const std::string name = r.Word("button name");
      if (std::find(buttonNames.begin(), buttonNames.end(), name) == buttonNames.end()) {
        r.Fail("unknown button '" + name + "'");
      }
      line.event = ParseUpDown(r) ? InputEvent::ButtonDown(name) : InputEvent::ButtonUp(name);
    } else if (kind == "back") {
      line.event = InputEvent::Of(ParseUpDown(r) ? InputEventKind::BackDown : InputEventKind::BackUp);
    } else if (kind == "quit") {
      line.event = InputEvent::Of(InputEventKind::Quit);
    } else if (kind == "focuslost") {
      line.event = InputEvent::Of(InputEventKind::FocusLost);
    } else {
      r.Fail("unknown event kind '" + kind + "' (touch, key, back, quit or focuslost)");
    }
    // Runs before the line is stored, so "7 quit now" is an error on "now".
    r.Finish();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FormatInputScriptLine(long frame, const InputEvent& e) {
  std::string s = std::to_string(frame) + " ";
  const std::string touch = "touch " + std::to_string(e.touchId) + " ";
  // Built for whatever kind comes in, though only touches use it; FormatFloat's text reads back as
  // the same float.
  const std::string at = " " + FormatFloat(e.x) + " " + FormatFloat(e.y);
  switch (e.kind) {
    case InputEventKind::TouchDown: return s + touch + "down" + at;
    case InputEventKind::TouchMove: return s + touch + "move" + at;
    // Leaving the position out makes the line read back with hasPosition false.
    case InputEventKind::TouchUp: return s + touch + "up" + (e.hasPosition ? at : "");
    case InputEventKind::TouchCancel: return s + touch + "cancel";
    case InputEventKind::ButtonDown: return s + "key " + e.button + " down";
    case InputEventKind::ButtonUp: return s + "key " + e.button + " up";
    case InputEventKind::BackDown: return s + "back down";
    case InputEventKind::BackUp: return s + "back up";
    case InputEventKind::Quit: return s + "quit";
    case InputEventKind::FocusLost: return s + "focuslost";
  }
  // The cases cover the named kinds; this return is for a value outside them.
  return s + "quit";
}

}  // namespace engine
