/*
 * Tests the text format of input scripts from both ends: parsing it into frame-stamped events, and
 * writing it with InputRecorder so that ScriptedInputSource can play it back. Parse gives the
 * tests the plain list of script lines, while RunFrames shows what a game would see frame by
 * frame. Bad input has to surface as an InputError that names the source, with the line number
 * where a line is at fault. A folder given as a path is checked for scripts and for bindings
 * alike.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/InputBindings.h"
#include "engine/input/InputError.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "input/InputSnapshot.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

// Button names come from the two-player bindings, so 'key' lines may use those names and no
// others. The last argument is the name that error messages begin with.
std::vector<ScriptLine> Parse(const std::string& text) {
  return ParseInputScript(text, test::TwoPlayerBindings().ButtonNames(), "t.script");
}

TEST(InputScript, ReadsEveryKindOfLine) {
  const auto lines = Parse(
      "# a comment line\n"
      "\n"
      "  10 touch 0 down 270 800.5   # trailing comment\n"
      "14\ttouch 0 move 280 -3\n"
      "20 touch 0 up\n"
      "20 touch 1 up 1.25 2\n"
      "21 touch 2 cancel\n"
      "30 key ThrowP1 down\n"
      "32 key ThrowP1 up\n"
      "40 back down\n"
      "41 back up\n"
      "50 quit\n"
      "50 focuslost\n");
  // Frames may repeat, as 20 and 50 do, and lines of the same frame keep their order. A touch's up
  // may carry a position or leave it out, and the two forms make different events.
  const std::vector<std::pair<long, InputEvent>> expected = {
      {10, InputEvent::TouchDown(0, 270, 800.5f)},
      {14, InputEvent::TouchMove(0, 280, -3)},
      {20, InputEvent::TouchUp(0)},
      {20, InputEvent::TouchUp(1, 1.25f, 2)},
      {21, InputEvent::TouchCancel(2)},
      {30, InputEvent::ButtonDown("ThrowP1")},
      {32, InputEvent::ButtonUp("ThrowP1")},
      {40, InputEvent::Of(InputEventKind::BackDown)},
      {41, InputEvent::Of(InputEventKind::BackUp)},
      {50, InputEvent::Of(InputEventKind::Quit)},
      {50, InputEvent::Of(InputEventKind::FocusLost)},
  };
  // An assertion rather than an expectation, because the loop below indexes both lists by the same
  // i.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].frame, expected[i].first);
    EXPECT_EQ(lines[i].event, expected[i].second);
  }
  // Lines are counted from 1, and comments and blank lines count too: the first event stands after
  // one of each.
  EXPECT_EQ(lines[0].lineNumber, 3);
}

TEST(InputScript, BadLinesNameTheirLine) {
  struct Case {
    std::string badLine;
    std::string why;  // part of the message
  };
  // Several rows sit just past a limit: 1000000001 is one over the highest frame, 2147483648 is
  // one more than a 32-bit int holds, and -1000001 is one below the lowest x. The value 3e38 still
  // fits a float but not the coordinate range, while 1e39 does not even fit a float. Back is
  // refused after 'key' because it has its own kind of line.
  const std::vector<Case> cases = {
      {"x touch 0 down 1 2", "bad frame number 'x'"},
      {"-1 quit", "must not be negative"},
      {"1000000001 quit", "frame number '1000000001' is more than 1000000000"},
      {"99999999999999999999 quit", "frame number '99999999999999999999' is more than"},
      {"3 quit", "frame 3 comes after frame 5"},
      {"5 tuch 0 down 1 2", "unknown event kind 'tuch'"},
      {"5", "missing event kind"},
      {"5 touch 0 press 1 2", "unknown touch phase 'press'"},
      {"5 touch a down 1 2", "bad touch id 'a'"},
      {"5 touch -2 down 1 2", "touch id must not be negative"},
      {"5 touch 2147483648 down 1 2", "touch id '2147483648' is more than 1000000000"},
      {"5 touch 0 down 3e38 2", "x '3e38' is out of range -1000000 .. 1000000"},
      {"5 touch 0 down 1 1e39", "y '1e39' is out of range"},
      {"5 touch 0 down -1000001 2", "x '-1000001' is out of range"},
      {"5 touch 0 up 1 -inf", "bad y '-inf'"},
      {"5 touch 0 down 1", "missing y"},
      {"5 touch 0 down 1 2y", "bad y '2y'"},
      {"5 touch 0 move nan 2", "bad x 'nan'"},
      {"5 touch 0 up 1", "missing y"},
      {"5 touch 0 cancel 1 2", "unexpected '1'"},
      {"5 key JumpP1 down", "unknown button 'JumpP1'"},
      {"5 key Back down", "unknown button 'Back'"},
      {"5 key ThrowP1 hold", "unknown phase 'hold'"},
      {"5 key ThrowP1", "missing down or up"},
      {"5 back", "missing down or up"},
      {"5 quit now", "unexpected 'now'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badLine);
    // The bad line is the fourth, counting the comment and the blank line. The valid event at
    // frame 5 is what makes '3 quit' run backwards, and the valid line at the end shows that the
    // error is not put down to the last line read.
    const std::string text = "# header\n5 key ThrowP1 down\n\n" + c.badLine + "\n6 quit\n";
    try {
      Parse(text);
      ADD_FAILURE() << "no error";
    } catch (const InputError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("t.script:4: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
  }
}

TEST(InputScript, MissingFileIsAnError) {
  EXPECT_THROW(ScriptedInputSource::FromFile("/nonexistent/input.script", {}), InputError);
}

// A folder opens like an empty file; as a script or as bindings it must be refused.
TEST(InputFiles, AFolderIsNotAFile) {
  const std::string folder = DD_TEST_FIXTURES "/input";
  // The whole message is compared, so it carries the path but no line number.
  const std::string says = folder + ": not a file";
  try {
    ScriptedInputSource::FromFile(folder, {});
    ADD_FAILURE() << "a folder played as a script";
  } catch (const InputError& e) {
    EXPECT_EQ(e.what(), says);
  }
  InputBindings b = test::TwoPlayerBindings();
  try {
    b.OverrideFromFile(folder);
    ADD_FAILURE() << "a folder read as bindings";
  } catch (const InputError& e) {
    EXPECT_EQ(e.what(), says);
  }
}

TEST(InputScript, FixtureFilePlays) {
  ScriptedInputSource source = ScriptedInputSource::FromFile(DD_TEST_FIXTURES "/input/serve.script", test::TwoPlayerBindings().ButtonNames());
  // Starting at frame 0 makes the index into frames equal to the frame number.
  const auto frames = test::RunFrames(source, 0, source.LastFrame());
  EXPECT_TRUE(source.Finished());
  EXPECT_EQ(frames[10].touches, (std::vector<Touch>{{0, 270, 800, TouchPhase::Began}}));
  EXPECT_EQ(frames[30].down, (std::vector<std::string>{"ThrowP1"}));
}

// A recording of the events seen each frame plays back to the same frames,
// including the events that had to wait for a later frame.
TEST(InputRecorder, ReplayGivesTheSameFrames) {
  // Frame 1 holds a whole tap, so its up waits for frame 2, and the touch that goes down in frame
  // 2 under the same id waits for frame 3. ThrowP1's three edges in frame 3 spread over frames 3,
  // 4 and 5. The fractional positions check that coordinates survive being written as text and
  // read again.
  const std::string original =
      "1 touch 0 down 270.125 800.333\n"
      "1 touch 0 move 271 801\n"
      "1 touch 0 up 272 802       # tap within one frame\n"
      "2 touch 0 down 0.1 959.9   # same id while its end shows\n"
      "2 touch 1 down 100 100\n"
      "3 key ThrowP1 down\n"
      "3 key ThrowP1 up\n"
      "3 key ThrowP1 down\n"
      "4 back down\n"
      "6 touch 1 move 101.7 99.01\n"
      "6 focuslost\n"
      "6 key LiftP2 down\n"
      "8 back up\n"
      "9 quit\n";
  ScriptedInputSource source = ScriptedInputSource::FromText(original, test::TwoPlayerBindings().ButtonNames());
  std::ostringstream recording;
  InputRecorder recorder(recording);
  InputState state;
  std::vector<test::InputSnapshot> played;
  // Running on to frame 12, past the last line at 9, gives waiting events time to show and lets
  // the state settle.
  for (long f = 0; f <= 12; ++f) {
    source.BeginFrame(f, state);
    // Record comes after BeginFrame with the same frame number, since it reads the events which
    // that call put into the state.
    recorder.Record(f, state);
    played.push_back(test::InputSnapshot::Of(state));
  }

  ScriptedInputSource replay = ScriptedInputSource::FromText(recording.str(), test::TwoPlayerBindings().ButtonNames(), "recording");
  const auto replayed = test::RunFrames(replay, 0, 12);
  ASSERT_EQ(replayed.size(), played.size());
  for (size_t f = 0; f < played.size(); ++f) EXPECT_EQ(replayed[f], played[f]) << "frame " << f;
  // The recording holds the events as they arrived, not a frame summary.
  const auto recorded = Parse(recording.str());
  // Both texts are parsed before comparing, because the original's comments and spacing are not
  // part of its events.
  const auto given = Parse(original);
  ASSERT_EQ(recorded.size(), given.size());
  for (size_t i = 0; i < given.size(); ++i) {
    EXPECT_EQ(recorded[i].frame, given[i].frame);
    EXPECT_EQ(recorded[i].event, given[i].event);
  }
}

}  // namespace
}  // namespace engine
