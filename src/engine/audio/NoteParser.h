#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SynthTypes.h"

namespace engine {

// Text of a named pattern, and the line of the file it starts on.
struct PatternText {
  std::string text;
  int line = 0;
};

// Reads a track's notes: "C4 8 E4 8 G4 4 | R 2 C4+E4+G4 2 | [ x 8 ]x4 @chorus".
// A note (name and octave, '#' or 'b', chords joined by '+', 'x' = the
// instrument's own pitch, 'R' or '-' = rest) is followed by an optional length
// (1 2 4 8 16 32 64, '.' dotted, 't' triplet; by default the previous one).
// '|' checks the bar length, '[ ... ]xN' repeats, '@name' inserts a pattern.
class NoteParser {
 public:
  NoteParser(std::map<std::string, PatternText> patterns, double beatsPerBar);
  // Throws DefinitionError naming the line of the faulty token.
  std::vector<NoteEvent> Parse(const std::string& text, int firstLine, double& beats) const;

 private:
  struct Token {
    std::string text;
    int line;
  };
  // What one expansion of a track has spent: tokens looked at, repeats and patterns
  // included, so that empty repeats inside repeats cannot stall the load.
  struct Budget {
    size_t steps = 0;
  };
  static std::vector<Token> Tokenize(const std::string& text, int firstLine);
  void Expand(const std::vector<Token>& in, size_t begin, size_t end, int depth, Budget& budget,
              std::vector<Token>& out) const;

  std::map<std::string, std::vector<Token>> patterns_;  // tokenised once
  double beatsPerBar_;
};

}  // namespace engine
