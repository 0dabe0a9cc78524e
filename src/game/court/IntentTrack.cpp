/*
 * Stores each side's wishes as a list of frames in rising order and converts the lists to and from
 * text. Record appends, At finds a frame by binary search, ToText merges both lists into one and
 * FromText rebuilds them through Record. The rising order is what At and the merge rely on; Record
 * leaves it to the caller, while FromText checks it line by line.
 */
#include "game/court/IntentTrack.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

namespace game {

namespace {

// At returns a reference, so frames without wishes need an object that outlives the call.
const CharacterIntent kNoWish;

// The words are views into the line's own characters and hold only as long as that text does.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

}  // namespace

void IntentTrack::Record(CurrentPlayer side, int64_t frame, const CharacterIntent& intent) {
  if (intent.Empty()) return;
  _sides[Index(side)].emplace_back(frame, intent);
}

const CharacterIntent& IntentTrack::At(CurrentPlayer side, int64_t frame) const {
  const Frames& frames = _sides[Index(side)];
  // Finds the first entry not before the frame, which may be a later one: with 120 and 125 stored,
  // asking for 122 lands on 125, so the frame is compared again below.
  auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                             [](const auto& entry, int64_t f) { return entry.first < f; });
  return it != frames.end() && it->first == frame ? it->second : kNoWish;
}

size_t IntentTrack::Count(CurrentPlayer side) const { return _sides[Index(side)].size(); }

std::string IntentTrack::ToText() const {
  // both sides in frame order, player one first within a frame
  std::ostringstream out;
  out << "# frame side wishes\n";
  size_t a = 0, b = 0;
  const Frames& one = _sides[0];
  const Frames& two = _sides[1];
  auto line = [&out](int64_t frame, const char* side, const CharacterIntent& intent) {
    out << frame << ' ' << side;
    for (const CharacterIntent::Wish w : intent.wishes) out << ' ' << CharacterIntent::Name(w);
    out << '\n';
  };
  while (a < one.size() || b < two.size()) {
    // Testing b first keeps two[b] from being read past its end; if side two still has entries, a
    // is tested before one[a]. The <= puts player one first in a shared frame.
    if (b == two.size() || (a < one.size() && one[a].first <= two[b].first)) {
      line(one[a].first, "P1", one[a].second);
      ++a;
    } else {
      line(two[b].first, "P2", two[b].second);
      ++b;
    }
  }
  return out.str();
}

bool IntentTrack::FromText(const std::string& text, IntentTrack& out, std::string* error) {
  // Filled apart from `out`, which is replaced only after the last line has passed.
  IntentTrack read;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++number;
    std::string_view line = raw;
    // Cutting at the hash leaves the heading that ToText writes with no words, so it is skipped
    // like a blank line.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    int64_t frame = -1;
    const std::string_view f = words[0];
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), frame);
    // Comparing `end` refuses a number with a tail, such as 12x, which from_chars alone would read
    // as 12.
    if (ec != std::errc() || end != f.data() + f.size() || frame < 0) return fail("bad frame '" + std::string(f) + "'");
    if (words.size() < 3) return fail("a frame, a side (P1 or P2) and at least one wish");
    CurrentPlayer side;
    if (words[1] == "P1")
      side = CurrentPlayer::PlayerOne;
    else if (words[1] == "P2")
      side = CurrentPlayer::PlayerTwo;
    else
      return fail("unknown side '" + std::string(words[1]) + "' (P1 or P2)");
    const Frames& before = read._sides[Index(side)];
    // An equal frame is refused too, so a side's wishes for one frame must all stand on one line.
    if (!before.empty() && before.back().first >= frame) return fail("frames of a side must go up");
    CharacterIntent intent;
    for (size_t i = 2; i < words.size(); ++i) {
      const auto wish = CharacterIntent::FromName(words[i]);
      if (!wish) return fail("unknown wish '" + std::string(words[i]) + "'");
      intent.Add(*wish);
    }
    read.Record(side, frame, intent);
  }
  out = std::move(read);
  return true;
}

}  // namespace game
