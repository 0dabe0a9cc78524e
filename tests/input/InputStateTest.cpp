/*
 * Pins down what InputState shows on each frame for touches, buttons, the back key and loss of
 * focus. Most tests write a short script, play it from frame 0 and look at the snapshots, where
 * the index is the frame number. The rule behind many of the expected values is that a touch id or
 * a button changes edge at most once a frame, so a second change shows one frame later. The last
 * test drives the source by hand to skip frames.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInputSource.h"
#include "input/InputSnapshot.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

using test::RunFrames;

// Frames 0..last of a script.
std::vector<test::InputSnapshot> Play(const std::string& script, long last) {
  // The button names decide which names the script's 'key' lines may use.
  ScriptedInputSource source = ScriptedInputSource::FromText(script, test::TwoPlayerBindings().ButtonNames());
  return RunFrames(source, 0, last);
}

TEST(InputStateTouch, PhasesFollowOneFingerThroughItsLife) {
  const auto frames = Play(
      "1 touch 0 down 270 800\n"
      "3 touch 0 move 280 790\n"
      "4 touch 0 move 280 790   # no motion: stays Stationary\n"
      "5 touch 0 up\n",
      6);
  EXPECT_TRUE(frames[0].touches.empty());
  EXPECT_EQ(frames[1].touches, (std::vector<Touch>{{0, 270, 800, TouchPhase::Began}}));
  // No event arrives in frame 2, yet the finger is still listed, now as Stationary.
  EXPECT_EQ(frames[2].touches, (std::vector<Touch>{{0, 270, 800, TouchPhase::Stationary}}));
  EXPECT_EQ(frames[3].touches, (std::vector<Touch>{{0, 280, 790, TouchPhase::Moved}}));
  EXPECT_EQ(frames[4].touches, (std::vector<Touch>{{0, 280, 790, TouchPhase::Stationary}}));
  // The up gives no position, so the touch ends where it last was. It is still listed in this
  // frame and gone in the next.
  EXPECT_EQ(frames[5].touches, (std::vector<Touch>{{0, 280, 790, TouchPhase::Ended}}));
  EXPECT_TRUE(frames[6].touches.empty());
}

TEST(InputStateTouch, FingersKeepTheOrderTheyWentDownIn) {
  const auto frames = Play(
      "1 touch 7 down 10 10\n"
      "1 touch 2 down 20 20\n"
      "2 touch 5 down 30 30\n"
      "3 touch 7 cancel\n"
      "3 touch 2 move 25 25\n",
      4);
  auto ids = [](const test::InputSnapshot& s) {
    std::vector<int> out;
    for (const Touch& t : s.touches) out.push_back(t.id);
    return out;
  };
  // Order of arrival, not of id: 7 went down before 2.
  EXPECT_EQ(ids(frames[1]), (std::vector<int>{7, 2}));
  EXPECT_EQ(frames[1].touches[1].phase, TouchPhase::Began);
  EXPECT_EQ(ids(frames[2]), (std::vector<int>{7, 2, 5}));
  // The cancelled finger keeps its place at the front for the frame that shows its end; the others
  // move up in frame 4.
  EXPECT_EQ(frames[3].touches,
            (std::vector<Touch>{{7, 10, 10, TouchPhase::Canceled},
                                {2, 25, 25, TouchPhase::Moved},
                                {5, 30, 30, TouchPhase::Stationary}}));
  EXPECT_EQ(ids(frames[4]), (std::vector<int>{2, 5}));
}

// A flood of touch ids (a broken driver, a hostile script) must not slow every frame:
// past the cap a new finger is not seen, nor anything it does later.
TEST(InputStateTouch, FingersPastTheCapAreIgnoredUntilOneLifts) {
  std::string script;
  const int cap = static_cast<int>(InputState::kMaxTouches);
  // Two fingers more than fit. With ids counted from 100, the ones kept are 100 to 100 + cap - 1,
  // and 100 + cap and 100 + cap + 1 are turned away.
  for (int id = 0; id < cap + 2; ++id) script += "1 touch " + std::to_string(100 + id) + " down 10 10\n";
  script += "2 touch " + std::to_string(100 + cap) + " move 40 40\n";
  script += "3 touch 100 up\n";
  // The up of a finger that was turned away must not end or free anything: frame 4 is short by one
  // touch, finger 100, and not by two.
  script += "3 touch " + std::to_string(100 + cap + 1) + " up\n";
  script += "5 touch 7 down 50 50\n";
  const auto frames = Play(script, 5);
  ASSERT_EQ(frames[1].touches.size(), InputState::kMaxTouches);
  EXPECT_EQ(frames[1].touches.back().id, 100 + cap - 1) << "the first fingers down are the ones kept";
  EXPECT_EQ(frames[2].touches.size(), InputState::kMaxTouches) << "an ignored finger's move starts nothing";
  EXPECT_EQ(frames[3].touches.front().phase, TouchPhase::Ended);
  EXPECT_EQ(frames[4].touches.size(), InputState::kMaxTouches - 1);
  ASSERT_EQ(frames[5].touches.size(), InputState::kMaxTouches) << "a lifted finger makes room for a new one";
  // The new finger joins at the back, although its id is lower than the others.
  EXPECT_EQ(frames[5].touches.back(), (Touch{7, 50, 50, TouchPhase::Began}));
}

// Each touch id and each button changes edge once a frame; a later event
// waits for the next frame instead of being lost.
TEST(InputStateTouch, TapWithinOneFrameBeginsThenEnds) {
  const auto frames = Play(
      "1 touch 0 down 100 100\n"
      "1 touch 0 move 110 100\n"
      "1 touch 0 up 120 100\n"
      "3 touch 0 down 50 50\n"
      "4 touch 0 up\n"
      "4 touch 0 down 60 60  # same id again while its end shows\n",
      6);
  // The move within the first frame updates the position but not the phase, so the touch begins at
  // 110 rather than 100. Its up is held over to frame 2, where it ends at 120.
  EXPECT_EQ(frames[1].touches, (std::vector<Touch>{{0, 110, 100, TouchPhase::Began}}));
  EXPECT_EQ(frames[2].touches, (std::vector<Touch>{{0, 120, 100, TouchPhase::Ended}}));
  EXPECT_EQ(frames[3].touches, (std::vector<Touch>{{0, 50, 50, TouchPhase::Began}}));
  EXPECT_EQ(frames[4].touches, (std::vector<Touch>{{0, 50, 50, TouchPhase::Ended}}));
  // The down given for frame 4 had to wait, as id 0 was already showing its end in that frame.
  EXPECT_EQ(frames[5].touches, (std::vector<Touch>{{0, 60, 60, TouchPhase::Began}}));
  EXPECT_EQ(frames[6].touches, (std::vector<Touch>{{0, 60, 60, TouchPhase::Stationary}}));
}

TEST(InputStateButtons, PressAndReleaseEdges) {
  const auto frames = Play(
      "1 key ThrowP1 down\n"
      "3 key ThrowP1 up\n"
      "5 key LiftP1 down\n"
      "5 key LiftP1 up     # within one frame\n"
      "8 key LeftP1 down\n"
      "9 key LeftP1 up\n"
      "9 key LeftP1 down   # released and pressed again in one frame\n"
      "9 key AiP1 up       # never pressed: nothing happens\n",
      11);
  struct Case {
    long frame;
    std::vector<std::string> down, held, up;
  };
  // In the frame of a release the button is listed under up and no longer under held. LiftP1 goes
  // down and up in frame 5, so its up moves to frame 6. LeftP1 is released in frame 9, and its new
  // press moves to frame 10. AiP1 appears nowhere, since a release without a press has no effect.
  const std::vector<Case> cases = {
      {0, {}, {}, {}},
      {1, {"ThrowP1"}, {"ThrowP1"}, {}},
      {2, {}, {"ThrowP1"}, {}},
      {3, {}, {}, {"ThrowP1"}},
      {4, {}, {}, {}},
      {5, {"LiftP1"}, {"LiftP1"}, {}},
      {6, {}, {}, {"LiftP1"}},
      {7, {}, {}, {}},
      {8, {"LeftP1"}, {"LeftP1"}, {}},
      {9, {}, {}, {"LeftP1"}},
      {10, {"LeftP1"}, {"LeftP1"}, {}},
      {11, {}, {"LeftP1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    EXPECT_EQ(frames[c.frame].down, c.down);
    EXPECT_EQ(frames[c.frame].held, c.held);
    EXPECT_EQ(frames[c.frame].up, c.up);
  }
}

TEST(InputStateButtons, BackKeyAndWindowEventsLastOneFrame) {
  const auto frames = Play(
      "1 back down\n"
      "2 back up\n"
      "2 quit\n",
      3);
  EXPECT_TRUE(frames[1].backDown && frames[1].back && !frames[1].backUp);
  // As with buttons, back no longer counts as held in the frame that shows its release.
  EXPECT_TRUE(!frames[2].backDown && !frames[2].back && frames[2].backUp);
  EXPECT_TRUE(frames[2].quit);
  EXPECT_FALSE(frames[3].quit || frames[3].backUp);
}

TEST(InputStateFocus, FocusLossCancelsTouchesAndReleasesEverything) {
  const auto frames = Play(
      "1 touch 3 down 10 20\n"
      "1 key ThrowP1 down\n"
      "1 back down\n"
      "2 touch 4 down 30 40    # began in the frame focus goes\n"
      "2 key LiftP1 down\n"
      "2 focuslost\n"
      "2 key ThrowP1 up        # arrives after: already released\n",
      4);
  const auto& lost = frames[2];
  EXPECT_TRUE(lost.focusLost);
  // Finger 3 was down before, so it is cancelled at once. Finger 4 has already used this frame for
  // its beginning, so its cancel follows in frame 3.
  EXPECT_EQ(lost.touches, (std::vector<Touch>{{3, 10, 20, TouchPhase::Canceled}, {4, 30, 40, TouchPhase::Began}}));
  EXPECT_EQ(lost.up, (std::vector<std::string>{"ThrowP1"}));
  // LiftP1 went down in this same frame, so it still counts as held here and its release comes a
  // frame later, like finger 4's cancel.
  EXPECT_EQ(lost.held, (std::vector<std::string>{"LiftP1"}));
  EXPECT_TRUE(lost.backUp);

  const auto& after = frames[3];
  EXPECT_FALSE(after.focusLost);
  EXPECT_EQ(after.touches, (std::vector<Touch>{{4, 30, 40, TouchPhase::Canceled}}));
  // ThrowP1 is missing here because its scripted up came after focus loss had released it, and
  // must not give a second edge.
  EXPECT_EQ(after.up, (std::vector<std::string>{"LiftP1"}));
  EXPECT_TRUE(after.held.empty());

  EXPECT_TRUE(frames[4].touches.empty());
  // A default snapshot has no touches, no buttons and no flags set, so nothing at all lingers from
  // before the loss.
  EXPECT_EQ(frames[4], test::InputSnapshot{});
}

TEST(InputStateSource, SkippedFramesStillApplyTheirEvents) {
  ScriptedInputSource source = ScriptedInputSource::FromText("2 key AiP2 down\n4 touch 1 down 5 5\n", test::TwoPlayerBindings().ButtonNames());
  InputState state;
  source.BeginFrame(0, state);
  // One call takes in the lines of both frame 2 and frame 4, so a jump in frame numbers loses no
  // input.
  source.BeginFrame(10, state);  // the app stalled over frames 1..9
  EXPECT_TRUE(state.Button("AiP2"));
  ASSERT_EQ(state.Touches().size(), 1u);
  EXPECT_TRUE(source.Finished());
  // This is the frame of the script's last line, not the last frame begun, which was 10.
  EXPECT_EQ(source.LastFrame(), 4);
}

}  // namespace
}  // namespace engine
