/*
 * Turns the text of a track into timed note events in three steps. Text is split at whitespace
 * into tokens that remember their line; repeats and pattern references are then expanded
 * recursively into one flat list; a last pass reads notes, lengths and bar lines while counting
 * beats. Patterns are tokenised once at construction but read only where a track uses them, so a
 * mistake inside one shows up then, with the pattern's own line number.
 */
#include "engine/audio/NoteParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/audio/DefinitionError.h"

namespace engine {

namespace {

constexpr size_t kMaxTokens = 200000;  // guards against runaway repeats
constexpr size_t kMaxSteps = 2000000;  // the same for repeats and patterns that expand to nothing
constexpr int kMaxDepth = 8;           // patterns and repeats inside each other
constexpr int kMaxRepeat = 64;

// N of ']xN', or 0 when it is not a whole number within 1 .. kMaxRepeat.
int RepeatCount(const std::string& closing) {
  // Expects text that starts with ']x', as Expand has checked. For ']x4' it gives 4; ']x4a', ']x0'
  // and ']x65' give 0, as does a number too big for an int.
  int n = 0;
  const char* first = closing.data() + 2;
  const char* last = closing.data() + closing.size();
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || n < 1 || n > kMaxRepeat) return 0;
  return n;
}

bool LooksLikeLength(const std::string& t) { return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])); }

// Length in quarter notes, or a negative value when the token is not one.
double ParseLength(const std::string& t) {
  // The test n < 1000 ends the digits long before an int could overflow; whatever is left over
  // then fails the checks. '4.' gives 1 * 1.5 = 1.5 beats, '8t' gives 0.5 * 2/3 = 1/3, and '4.t'
  // is refused because one suffix is the limit.
  size_t i = 0;
  int n = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && n < 1000) n = n * 10 + (t[i++] - '0');
  if (n != 1 && n != 2 && n != 4 && n != 8 && n != 16 && n != 32 && n != 64) return -1;
  double beats = 4.0 / n;
  if (i < t.size() && t[i] == '.') {
    beats *= 1.5;
    ++i;
  } else if (i < t.size() && t[i] == 't') {
    beats *= 2.0 / 3.0;
    ++i;
  }
  return i == t.size() ? beats : -1;
}

// MIDI number of "C4", "F#3", "Bb5"; -1 when malformed.
int ParsePitch(const std::string& t) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return -1;
  int semi = kSemitone[t[0] - 'A'];
  size_t i = 1;
  if (t[i] == '#') {
    ++semi;
    ++i;
  } else if (t[i] == 'b') {
    --semi;
    ++i;
  }
  // Exactly one octave digit must remain. 'C4' gives 12 * 5 + 0 = 60 and 'Bb2' gives 12 * 3 + 10 =
  // 46. The lowest result, 'Cb0', is 11, so -1 cannot be mistaken for a pitch.
  if (i + 1 != t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
  const int octave = t[i] - '0';
  return 12 * (octave + 1) + semi;
}

}  // namespace

NoteParser::NoteParser(std::map<std::string, PatternText> patterns, double beatsPerBar) : beatsPerBar_(beatsPerBar) {
  for (const auto& [name, pattern] : patterns) patterns_[name] = Tokenize(pattern.text, pattern.line);
}

std::vector<NoteParser::Token> NoteParser::Tokenize(const std::string& text, int firstLine) {
  std::vector<Token> tokens;
  int line = firstLine;
  std::string current;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // The token is stored before the line count moves on, so one that ends at a newline keeps
      // its own line. Only whitespace separates tokens: '[ x' opens a repeat, '[x' does not.
      if (!current.empty()) tokens.push_back({current, line});
      current.clear();
      if (c == '\n') ++line;
    } else {
      current += c;
    }
  }
  if (!current.empty()) tokens.push_back({current, line});
  return tokens;
}

// Appends the expansion of in[begin, end) to out, calling itself for the body of each repeat and
// for each pattern. All levels share one budget, so the limits hold for the whole track.
void NoteParser::Expand(const std::vector<Token>& in, size_t begin, size_t end, int depth, Budget& budget,
                        std::vector<Token>& out) const {
  auto spend = [&](const Token& at, size_t steps) {
    budget.steps += steps;
    if (budget.steps > kMaxSteps || out.size() > kMaxTokens)
      throw DefinitionError(at.line, "the notes expand to too many tokens");
  };
  for (size_t i = begin; i < end; ++i) {
    const Token& tok = in[i];
    spend(tok, 1);
    if (tok.text == "[") {
      if (depth >= kMaxDepth) throw DefinitionError(tok.line, "repeats and patterns nest too deep");
      int open = 1;
      size_t close = i + 1;
      // Finds the matching ']' by counting nesting. The search stays within this range, so a
      // repeat opened in a pattern must close in the same pattern.
      for (; close < end; ++close) {
        if (in[close].text == "[") ++open;
        if (in[close].text.rfind("]", 0) == 0 && --open == 0) break;
      }
      // The search is charged too, since an inner repeat is searched again on each pass of the
      // outer one.
      spend(tok, close - i);
      if (close >= end) throw DefinitionError(tok.line, "'[' is never closed by ']'");
      const std::string& closing = in[close].text;
      // A plain ']' plays the body twice.
      int count = 2;
      if (closing != "]") {
        if (closing.size() < 3 || closing[1] != 'x') throw DefinitionError(in[close].line, "a repeat ends with ']' or ']xN', not '" + closing + "'");
        count = RepeatCount(closing);
        if (count == 0)
          throw DefinitionError(in[close].line, "repeat count in '" + closing + "' must be 1.." + std::to_string(kMaxRepeat));
      }
      for (int k = 0; k < count; ++k) {
        // An empty body has no tokens to charge for, so each pass costs a step of its own.
        spend(tok, 1);
        Expand(in, i + 1, close, depth + 1, budget, out);
      }
      i = close;
    } else if (tok.text.rfind("]", 0) == 0) {
      throw DefinitionError(tok.line, "'" + tok.text + "' without a matching '['");
    } else if (tok.text[0] == '@') {
      auto found = patterns_.find(tok.text.substr(1));
      if (found == patterns_.end()) throw DefinitionError(tok.line, "unknown pattern '" + tok.text.substr(1) + "'");
      // A pattern that uses itself is caught here, by depth, and not by tracking names.
      if (depth >= kMaxDepth) throw DefinitionError(tok.line, "patterns nest too deep (does '" + found->first + "' use itself?)");
      Expand(found->second, 0, found->second.size(), depth + 1, budget, out);
    } else {
      out.push_back(tok);
      // Costs no steps; it checks the size of out just after it has grown.
      spend(tok, 0);
    }
  }
}

std::vector<NoteEvent> NoteParser::Parse(const std::string& text, int firstLine, double& beats) const {
  const std::vector<Token> raw = Tokenize(text, firstLine);
  std::vector<Token> tokens;
  Budget budget;
  Expand(raw, 0, raw.size(), 0, budget, tokens);

  std::vector<NoteEvent> notes;
  // The length carries over from one note or rest to the next and starts as a quarter: 'C4 8 E4 G4
  // 4' gives 0.5, 0.5 and 1 beats.
  double beat = 0, barStart = 0, length = 1;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& tok = tokens[i];
    if (tok.text == "|") {
      const double bar = beat - barStart;
      // The tolerance absorbs rounding, as triplet thirds have no exact binary value. A
      // beatsPerBar_ of 0 or less turns the check off, and notes after the last '|' are not
      // checked.
      if (beatsPerBar_ > 0 && std::abs(bar - beatsPerBar_) > 1e-6)
        throw DefinitionError(tok.line, "this bar lasts " + std::to_string(bar) + " beats instead of " +
                                            std::to_string(beatsPerBar_));
      barStart = beat;
      continue;
    }
    if (LooksLikeLength(tok.text)) throw DefinitionError(tok.line, "length '" + tok.text + "' does not follow a note");

    NoteEvent note;
    note.line = tok.line;
    const bool rest = tok.text == "R" || tok.text == "-";
    if (tok.text == "x") {
      note.hit = true;
    } else if (!rest) {
      size_t from = 0;
      // With <= a trailing '+' still yields one more, empty part, which ParsePitch refuses; 'C4+'
      // is therefore an error and not a lone C4.
      while (from <= tok.text.size()) {
        size_t plus = tok.text.find('+', from);
        if (plus == std::string::npos) plus = tok.text.size();
        const int midi = ParsePitch(tok.text.substr(from, plus - from));
        if (midi < 0) throw DefinitionError(tok.line, "'" + tok.text + "' is not a note (like C4, F#3, Bb2, C4+E4, x or R)");
        note.midi.push_back(midi);
        from = plus + 1;
      }
    }
    if (i + 1 < tokens.size() && LooksLikeLength(tokens[i + 1].text)) {
      length = ParseLength(tokens[i + 1].text);
      if (length < 0) throw DefinitionError(tokens[i + 1].line, "'" + tokens[i + 1].text + "' is not a length (1 2 4 8 16 32 64, '.' or 't')");
      ++i;
    }
    note.beat = beat;
    note.beats = length;
    // A rest leaves no event but still moves the beat, so the total handed back includes rests at
    // the end.
    if (!rest) notes.push_back(note);
    beat += length;
  }
  beats = beat;
  return notes;
}

}  // namespace engine
