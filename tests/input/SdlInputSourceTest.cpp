/*
 * Pushes hand-made SDL events into SDL's own queue, lets the source under test turn them into an
 * InputState one frame at a time, and compares each frame with the touches, buttons and flags
 * expected. Whatever is pushed between two calls of Frame() belongs to the same frame, so the
 * place of those calls is part of every scenario. Frame() also records the state as text and keeps
 * a snapshot of it, which the last test uses to replay the recording and compare frame by frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <sstream>

#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "input/InputSnapshot.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

// Finger positions are fractions of this size: 0.5, 0.25 becomes pixel 270, 240.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Events pushed by hand come back through SDL_PollEvent like real ones.
class SdlInputSourceTest : public ::testing::Test {
 protected:
  // The flush drops whatever SDL queued while starting, so the first frame sees only what the test
  // pushed. A failed assertion here makes gtest skip the test body.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  // SDL_PushEvent copies the event, so a local one will do; it returns 0 when an event filter
  // drops it, which is why exactly 1 is demanded. The assertion leaves only this helper, not the
  // calling test.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  // Motion and button events use different members of the SDL_Event union, hence the branch. The
  // motion's button mask stays 0, so a drag has to be recognised from the earlier button-down.
  static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // Only the scancode is filled in, not the key symbol, so the bindings have to work by physical
  // key.
  static void Key(Uint32 type, SDL_Scancode code, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = static_cast<Uint8>(repeat);
    Push(e);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1; a value beyond that range
  // stands for a finger outside it.
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  // For buttons and sticks `which` is the joystick's instance id, not its device index.
  static void PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    Push(e);
  }
  static void PadStick(SDL_JoystickID pad, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    Push(e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
  }

  // One frame of the source, read back.
  test::InputSnapshot Frame() {
    // Fill, record, then count up: the recorder has to see the same frame number as the source.
    // The snapshot is a copy, because state_ is reused by the next frame.
    source_.BeginFrame(frame_, state_);
    recorder_.Record(frame_, state_);
    ++frame_;
    frames_.push_back(test::InputSnapshot::Of(state_));
    return frames_.back();
  }

  // gtest builds the fixture before SetUp and destroys it after TearDown, so the source is
  // constructed before SDL_Init and destroyed after SDL_Quit.
  SdlInputSource source_{test::TwoPlayerBindings(), kWidth, kHeight};
  InputState state_;
  long frame_ = 0;
  std::ostringstream recording_;
  // Has to be declared after recording_, which it writes to: members are constructed in this order
  // and destroyed in reverse.
  InputRecorder recorder_{recording_};
  std::vector<test::InputSnapshot> frames_;
};

TEST_F(SdlInputSourceTest, MouseIsTouchZero) {
  Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is not a touch
  EXPECT_TRUE(Frame().touches.empty());
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 800);
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 270, 800, TouchPhase::Began}}));
  Mouse(SDL_MOUSEMOTION, 280, 810);
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 280, 810, TouchPhase::Moved}}));
  // With no event pushed, the touch stays listed at its last position.
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 280, 810, TouchPhase::Stationary}}));
  Mouse(SDL_MOUSEBUTTONUP, 290, 820);
  // The end is reported where the button was released, not at the last motion, and lasts a single
  // frame.
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 290, 820, TouchPhase::Ended}}));
  EXPECT_TRUE(Frame().touches.empty());

  // Mouse events SDL makes up from fingers are not a second touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(SdlInputSourceTest, MouseLeavingTheWindowCancelsItsTouch) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  Frame();
  Mouse(SDL_MOUSEMOTION, -4, 10);  // dragged off the left edge
  Mouse(SDL_MOUSEMOTION, 10, 10);  // back in with the button still down: no new touch
  // The last position inside and the point of return are both 10, 10, so this checks the phase and
  // not which of the two is reported.
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 10, 10, TouchPhase::Canceled}}));
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_TRUE(Frame().touches.empty());

  Mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  Frame();
  // No button-up follows: leaving the window is enough to end the touch for good.
  Window(SDL_WINDOWEVENT_LEAVE);
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{0, 20, 20, TouchPhase::Canceled}}));
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(SdlInputSourceTest, FingersBecomeTouchesInWindowPixels) {
  Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 22, 0.1f, 0.9f);
  Finger(SDL_FINGERDOWN, 33, 0.2f, 0.2f, SDL_MOUSE_TOUCHID);  // made up from the mouse
  const auto down = Frame();
  ASSERT_EQ(down.touches.size(), 2u);
  // The ids are read back because only two things are asked of them: they differ from each other
  // and from 0, the mouse's touch.
  const int first = down.touches[0].id;
  const int second = down.touches[1].id;
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  EXPECT_FLOAT_EQ(down.touches[0].x, 270.0f);
  EXPECT_FLOAT_EQ(down.touches[0].y, 240.0f);

  Finger(SDL_FINGERMOTION, 22, 0.1f, 1.2f);  // slid off the bottom
  Finger(SDL_FINGERMOTION, 11, 0.5f, 0.5f);
  // The first finger stays first although the other one's event was pushed earlier. 1.2 * 960 =
  // 1152 lies below the window, so the canceled touch keeps its last position inside: 0.1 * 540 =
  // 54 and 0.9 * 960 = 864.
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{first, 270, 480, TouchPhase::Moved},
                                                 {second, 54, 864, TouchPhase::Canceled}}));
  Finger(SDL_FINGERUP, 22, 0.1f, 0.9f);  // its late lift is ignored
  Finger(SDL_FINGERUP, 11, 0.5f, 0.5f);
  EXPECT_EQ(Frame().touches, (std::vector<Touch>{{first, 270, 480, TouchPhase::Ended}}));
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(SdlInputSourceTest, KeysDriveNamedButtons) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  Key(SDL_KEYDOWN, SDL_SCANCODE_A);
  auto f = Frame();
  // Up was pressed first, yet LeftP2 leads: the names are expected in alphabetical order, not in
  // order of pressing.
  EXPECT_EQ(f.down, (std::vector<std::string>{"LeftP2", "ThrowP1"}));

  // A second key of the same button, key repeat and unbound keys change nothing.
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP, 1);
  Key(SDL_KEYDOWN, SDL_SCANCODE_Q);
  f = Frame();
  EXPECT_TRUE(f.down.empty());
  EXPECT_EQ(f.held, (std::vector<std::string>{"LeftP2", "ThrowP1"}));

  Key(SDL_KEYUP, SDL_SCANCODE_UP);  // Space still holds the throw
  Key(SDL_KEYUP, SDL_SCANCODE_A);
  f = Frame();
  EXPECT_EQ(f.up, (std::vector<std::string>{"LeftP2"}));
  EXPECT_EQ(f.held, (std::vector<std::string>{"ThrowP1"}));
  Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  EXPECT_EQ(Frame().up, (std::vector<std::string>{"ThrowP1"}));

  Key(SDL_KEYDOWN, SDL_SCANCODE_F1);  // a tap inside one frame
  Key(SDL_KEYUP, SDL_SCANCODE_F1);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  f = Frame();
  // The press and the release of a tap are spread over two frames, down here and up in the next,
  // so game code that looks once per frame still sees both. Escape shows in backDown and not among
  // the named buttons.
  EXPECT_EQ(f.down, (std::vector<std::string>{"AiP1"}));
  EXPECT_TRUE(f.backDown);
  Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  f = Frame();
  EXPECT_EQ(f.up, (std::vector<std::string>{"AiP1"}));
  EXPECT_TRUE(f.backUp);
}

TEST_F(SdlInputSourceTest, PadsDriveOnePlayerEach) {
  // Player sides go to pads 40 and 41, the first two heard from; the bindings hold only two pad
  // layouts, so pad 42 moves nothing.
  const SDL_JoystickID firstPad = 40, secondPad = 41;
  SDL_Event added{};  // no such device here: opening fails quietly
  added.type = SDL_CONTROLLERDEVICEADDED;
  // In an added event `which` is a device index; in the removed event below it is the instance id.
  added.cdevice.which = 0;
  Push(added);
  PadButton(SDL_CONTROLLERBUTTONDOWN, firstPad, SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLERBUTTONDOWN, secondPad, SDL_CONTROLLER_BUTTON_X);
  PadButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_A);  // a third pad has no player
  PadStick(secondPad, -30000);
  auto f = Frame();
  EXPECT_EQ(f.down, (std::vector<std::string>{"LeftP2", "LiftP2", "ThrowP1"}));

  PadStick(secondPad, -14000);  // between the thresholds: still held
  PadButton(SDL_CONTROLLERBUTTONDOWN, firstPad, SDL_CONTROLLER_BUTTON_START);
  f = Frame();
  EXPECT_TRUE(f.up.empty());
  EXPECT_TRUE(f.backDown);

  PadStick(secondPad, 20000);  // swung over to the right
  PadButton(SDL_CONTROLLERBUTTONUP, firstPad, SDL_CONTROLLER_BUTTON_A);
  f = Frame();
  // One stick event both releases LeftP2 and presses RightP2 in the same frame. LiftP2 is in
  // neither list because X is still down, which the unplugging below relies on.
  EXPECT_EQ(f.up, (std::vector<std::string>{"LeftP2", "ThrowP1"}));
  EXPECT_EQ(f.down, (std::vector<std::string>{"RightP2"}));

  // Unplugging a pad lets go of all it held.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = secondPad;
  Push(removed);
  f = Frame();
  EXPECT_EQ(f.up, (std::vector<std::string>{"LiftP2", "RightP2"}));
}

// Screens that name the controls follow whatever was pressed last; letting go, moving a
// finger or the mouse hovering changes nothing.
TEST_F(SdlInputSourceTest, TellsWhichDeviceWasUsedLast) {
  EXPECT_EQ(state_.LastDevice(), InputState::Device::None);
  struct Step {
    std::function<void()> act;
    InputState::Device expected;
  };
  // The steps share one fixture, so their order matters. The mouse button pressed in step 1 is
  // never released, which makes the motion in step 4 a drag, and even that leaves Pad in place.
  // The helpers are static, so the lambdas need no capture.
  const Step steps[] = {
      {[] { Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT); }, InputState::Device::Keyboard},
      {[] { Mouse(SDL_MOUSEBUTTONDOWN, 270, 800); }, InputState::Device::Touch},
      {[] { Key(SDL_KEYUP, SDL_SCANCODE_LEFT); }, InputState::Device::Touch},
      {[] { PadButton(SDL_CONTROLLERBUTTONDOWN, 40, SDL_CONTROLLER_BUTTON_A); }, InputState::Device::Pad},
      {[] { Mouse(SDL_MOUSEMOTION, 280, 810); }, InputState::Device::Pad},
      {[] { Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE); }, InputState::Device::Keyboard},
      {[] { Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE); }, InputState::Device::Keyboard},
      {[] { PadButton(SDL_CONTROLLERBUTTONDOWN, 40, SDL_CONTROLLER_BUTTON_START); }, InputState::Device::Pad},
      {[] { Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f); }, InputState::Device::Touch},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act();
    Frame();
    EXPECT_EQ(state_.LastDevice(), steps[i].expected) << "step " << i;
  }
}

TEST_F(SdlInputSourceTest, FocusLossCancelsTouchesAndReleasesButtons) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  Frame();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  // Pushed before the next Frame(), so the source meets the focus loss and this key-up in the same
  // frame; LeftP1 must still be listed once in `up`.
  Key(SDL_KEYUP, SDL_SCANCODE_LEFT);  // the late key-up must not release twice
  auto f = Frame();
  EXPECT_TRUE(f.focusLost);
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Canceled);
  EXPECT_EQ(f.up, (std::vector<std::string>{"LeftP1"}));

  Mouse(SDL_MOUSEBUTTONUP, 100, 200);  // the button let go while away
  Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
  f = Frame();
  // Equality with an empty snapshot covers everything at once: no touch ends a second time,
  // nothing is held, and focusLost has gone back to false.
  EXPECT_EQ(f, test::InputSnapshot{});

  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);  // back in the window, keys work again
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"LeftP1"}));
}

TEST_F(SdlInputSourceTest, QuitEventIsReported) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_TRUE(Frame().quit);
  // Quit is reported for one frame and does not stick.
  EXPECT_FALSE(Frame().quit);
}

// Live input recorded frame by frame plays back to the very same frames.
TEST_F(SdlInputSourceTest, RecordingReplaysTheSameFrames) {
  Mouse(SDL_MOUSEBUTTONDOWN, 33, 44);
  Mouse(SDL_MOUSEBUTTONUP, 35, 46);  // a click inside one frame
  // Lands between whole pixels, at about 66.42, 437.76, so the recording has to carry fractions.
  Finger(SDL_FINGERDOWN, 1, 0.123f, 0.456f);
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  Frame();
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 60);  // touch 0 again while its end shows
  Finger(SDL_FINGERMOTION, 1, 0.333f, 0.777f);
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  // Space went down just before, so ThrowP1 stays held while its first key is let go.
  Key(SDL_KEYUP, SDL_SCANCODE_UP);
  Frame();
  // ThrowP1 is released and pressed again within one frame.
  Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Frame();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  // Two frames without new events give any change put off to a later frame the chance to come out
  // and be recorded.
  Frame();
  Frame();

  ScriptedInputSource replay = ScriptedInputSource::FromText(recording_.str(), test::TwoPlayerBindings().ButtonNames(), "recording");
  // Both ends of the range count: after six calls of Frame() frame_ is 6, so frames 0 to 5 are
  // played.
  const auto replayed = test::RunFrames(replay, 0, frame_ - 1);
  ASSERT_EQ(replayed.size(), frames_.size());
  for (size_t i = 0; i < frames_.size(); ++i) EXPECT_EQ(replayed[i], frames_[i]) << "frame " << i;
}

}  // namespace
}  // namespace engine
