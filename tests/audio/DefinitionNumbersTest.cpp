// Every number of a definition is checked where it is read: not-a-number, infinities, huge,
// negative and fractional counts are errors on their line, never a strange sound or a stall.
#include <gtest/gtest.h>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/DefinitionParser.h"

using namespace engine;

namespace {

const std::string kSound =
    "peak: 0.8\n"
    "voices:\n"
    "  - wave: square\n"
    "    duty: 0.25\n"
    "    pitch: 440\n"
    "    slide: {to: 880, time: 0.2}\n"
    "    envelope: {attack: 0.01, decay: 0.1, sustain: 0.5, release: 0.1, length: 0.3}\n"
    "    gain: 1\n"
    "    seed: 3\n";

const std::string kMusic =
    "tempo: 140\n"
    "bar: 4\n"
    "instruments:\n"
    "  lead: {wave: square, pitch: 440, envelope: {decay: 0.1}, gate: 0.85}\n"
    "tracks:\n"
    "  - instrument: lead\n"
    "    transpose: 0\n"
    "    gain: 1\n"
    "    notes: \"[ C4 4 ]x4\"\n";

}  // namespace

// Each case spoils one value of an otherwise good text, so the reported line and message can only
// come from that value.
TEST(DefinitionNumbers, BadValuesFailOnTheirLine) {
  struct Case {
    bool music;
    // The first match is the one replaced, so the text must be long enough to pick out the
    // intended value.
    const char* from;  // text of the good file that is replaced
    // Several values sit just past an integer's range: 2147483648 is one more than a signed 32-bit
    // number holds, 4294967296 one more than an unsigned one. 4294967297 cut to 32 bits would be
    // 1, a valid repeat count, so it shows that the check comes before any narrowing.
    const char* to;
    int line;
    // Looked for anywhere in the message, so "pitch is -1" is enough without the allowed range.
    const char* says;
  } cases[] = {
      {false, "peak: 0.8", "peak: .nan", 1, "peak must be a number"},
      {false, "pitch: 440", "pitch: .nan", 5, "pitch must be a number"},
      {false, "pitch: 440", "pitch: .inf", 5, "pitch must be a number"},
      {false, "pitch: 440", "pitch: 1e30", 5, "pitch is 1e30, it must be within 20 .. 20000"},
      {false, "pitch: 440", "pitch: -1", 5, "pitch is -1"},
      {false, "to: 880", "to: 2147483648", 6, "to is 2147483648"},
      {false, "attack: 0.01", "attack: .nan", 7, "attack must be a number"},
      {false, "release: 0.1", "release: -1", 7, "release is -1"},
      {false, "length: 0.3", "length: .inf", 7, "length must be a number"},
      {false, "length: 0.3", "length: 1e30", 7, "length is 1e30"},
      {false, "gain: 1", "gain: -.inf", 8, "gain must be a number"},
      {false, "gain: 1", "gain: 2147483648", 8, "gain is 2147483648"},
      {false, "seed: 3", "seed: -1", 9, "seed is -1"},
      {false, "seed: 3", "seed: 4294967296", 9, "seed is 4294967296"},
      {false, "seed: 3", "seed: 1.5", 9, "whole number"},
      {true, "tempo: 140", "tempo: .nan", 1, "tempo must be a number"},
      {true, "tempo: 140", "tempo: 1e30", 1, "tempo is 1e30"},
      {true, "tempo: 140", "tempo: 0", 1, "tempo is 0"},
      {true, "tempo: 140", "tempo: -1", 1, "tempo is -1"},
      {true, "bar: 4", "bar: .inf", 2, "bar must be a number"},
      {true, "bar: 4", "bar: -1", 2, "bar is -1"},
      {true, "gate: 0.85", "gate: 2147483648", 4, "gate is 2147483648"},
      {true, "transpose: 0", "transpose: 2147483648", 7, "transpose is 2147483648"},
      {true, "transpose: 0", "transpose: .nan", 7, "transpose must be a number"},
      {true, "transpose: 0", "transpose: 0.5", 7, "whole number"},
      {true, "gain: 1", "gain: .nan", 8, "gain must be a number"},
      {true, "]x4", "]x2147483648", 9, "must be 1..64"},
      {true, "]x4", "]x4294967297", 9, "must be 1..64"},
      {true, "]x4", "]x-1", 9, "must be 1..64"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so no earlier damage carries over.
    std::string text = c.music ? kMusic : kSound;
    const size_t at = text.find(c.from);
    // A case that no longer matches the text stops here; replace would throw out_of_range at npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    try {
      if (c.music)
        ParseMusicDefinition(text);
      else
        ParseSoundDefinition(text);
      // Reached only when the parser accepted the bad value. It records the failure without
      // leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.to;
    } catch (const DefinitionError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.to << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.to << ": " << e.what();
    }
  }
  // the good files themselves load
  EXPECT_NO_THROW(ParseSoundDefinition(kSound));
  EXPECT_NO_THROW(ParseMusicDefinition(kMusic));
}
