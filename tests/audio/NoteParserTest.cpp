// Reading the notes of a track: lengths, repeats, patterns, chords, and errors
// that point at the right line.
#include <gtest/gtest.h>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/NoteParser.h"

using namespace engine;

TEST(NoteParser, ReadsLengthsRepeatsPatternsAndChords) {
  struct Case {
    const char* text;
    double beats;
    size_t notes;
    std::vector<int> firstMidi;
  } cases[] = {
      {"C4 4 D4 8 E4 8", 2, 3, {60}},
      {"C4 8 D4 E4", 1.5, 3, {60}},  // a note without a length keeps the previous one
      {"C4 4. R 8", 2, 1, {60}},
      {"A4 8t A4 8t A4 8t B4 4 R 2 |", 4, 4, {69}},
      {"[ C4 8 D4 8 ]x3", 3, 6, {60}},
      {"[ C4 8 ] E4 4", 2, 3, {60}},  // a bare ']' repeats twice
      {"[ [ C4 16 ]x2 R 8 ]x2", 2, 4, {60}},
      {"@two @two", 4, 4, {72}},
      {"C4+E4+G4 2", 2, 1, {60, 64, 67}},
      {"Bb3 1", 4, 1, {58}},
      {"C#5 1", 4, 1, {73}},
      {"- 4 x 4", 2, 1, {}},
  };
  const NoteParser parser({{"two", {"C5 4 C5 4", 1}}}, 4);
  for (const Case& c : cases) {
    double beats = -1;
    const std::vector<NoteEvent> notes = parser.Parse(c.text, 1, beats);
    EXPECT_DOUBLE_EQ(beats, c.beats) << c.text;
    ASSERT_EQ(notes.size(), c.notes) << c.text;
    EXPECT_EQ(notes.front().midi, c.firstMidi) << c.text;
  }
  double beats = 0;
  const std::vector<NoteEvent> notes = parser.Parse("C4 4 R 8 D4 8 x 2", 1, beats);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[1].beat, 1.5);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_TRUE(notes[2].hit);
}

TEST(NoteParser, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"C4 4 C4 4 C4 4 C4 4 |\nC4 4 C4 2 |", 11, "bar lasts 3"},
      {"C4 4\nH4 4", 11, "'H4' is not a note"},
      {"C4 3", 10, "'3' is not a length"},
      {"4 C4", 10, "does not follow a note"},
      {"C4 4\n\n[ C4 8", 12, "never closed"},
      {"C4 ]", 10, "without a matching"},
      {"[ C4 4 ]x0", 10, "must be 1..64"},
      {"[ C4 4 ]x4294967297", 10, "must be 1..64"},  // wraps round to 1 in an int
      {"[ C4 4 ]x99999999999999999999", 10, "must be 1..64"},
      {"[ C4 4 ]x+2", 10, "must be 1..64"},
      {"@missing", 10, "unknown pattern"},
      {"@loop", 3, "nest too deep"},  // the pattern that loops is to blame,
      {"[ [ [ [ C4 64 ]x64 ]x64 ]x64 ]x64", 10, "too many"},
      // repeats and patterns that hold nothing still take time to expand
      {"[ [ [ [ ]x64 ]x64 ]x64 ]x64", 10, "too many"},
      {"@fan4", 5, "too many"},
      {"[ [ [ [ [ [ [ [ [ C4 4 ]x1 ]x1 ]x1 ]x1 ]x1 ]x1 ]x1 ]x1 ]x1", 10, "nest too deep"},
  };
  // each fanN holds 64 of fanN-1; fan0 holds nothing
  auto fan = [](const std::string& inner) {
    std::string text;
    for (int i = 0; i < 64; ++i) text += "@" + inner + " ";
    return text;
  };
  const NoteParser parser({{"loop", {"C4 4 @loop", 3}},
                           {"fan0", {"", 4}},
                           {"fan1", {fan("fan0"), 5}},
                           {"fan2", {fan("fan1"), 5}},
                           {"fan3", {fan("fan2"), 5}},
                           {"fan4", {fan("fan3"), 5}}},
                          4);
  for (const Case& c : cases) {
    double beats = 0;
    try {
      parser.Parse(c.text, 10, beats);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const DefinitionError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
    }
  }
}
