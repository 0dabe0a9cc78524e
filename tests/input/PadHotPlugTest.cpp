#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/PadSlots.h"
#include "engine/input/SdlInputSource.h"
#include "input/InputSnapshot.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

TEST(PadSlots, PadsTakeSidesInTheOrderTheyCameAndReturnToTheirOwn) {
  PadSlots slots(2);
  EXPECT_EQ(slots.Arrive(10, "red"), 0);
  EXPECT_EQ(slots.Arrive(11, "blue"), 1);
  EXPECT_EQ(slots.Arrive(11, "blue"), 1) << "a second arrival of the same pad changes nothing";
  EXPECT_EQ(slots.Arrive(12, "green"), -1) << "a third pad has no side";

  // Both pulled out; blue comes back first under a new id and still plays the second side.
  EXPECT_EQ(slots.Leave(10), 0);
  EXPECT_EQ(slots.Leave(11), 1);
  EXPECT_EQ(slots.Leave(11), -1);
  EXPECT_EQ(slots.Arrive(21, "blue"), 1);
  EXPECT_EQ(slots.Arrive(20, "red"), 0);

  // A pad whose side was taken meanwhile gets the free one.
  EXPECT_EQ(slots.Leave(20), 0);
  EXPECT_EQ(slots.Leave(21), 1);
  EXPECT_EQ(slots.Arrive(30, "green"), 0);
  EXPECT_EQ(slots.Arrive(31, "red"), 1);
  EXPECT_EQ(slots.SlotOf(31), 1);

  // Pads that cannot be told apart are never mistaken for one another.
  EXPECT_EQ(slots.Leave(30), 0);
  EXPECT_EQ(slots.Leave(31), 1);
  EXPECT_EQ(slots.Arrive(40, ""), 0);
  EXPECT_EQ(slots.Arrive(-1, "red"), -1) << "SDL's id for no device";
}

// Virtual joysticks stand in for pads plugged in and pulled out while the game runs.
class PadHotPlugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  // Returns the joystick's instance id; models differ by product number.
  static SDL_JoystickID Plug(Uint16 product) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x1234;
    desc.product_id = product;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    return SDL_JoystickGetDeviceInstanceID(index);
  }
  static void Unplug(SDL_JoystickID instance) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) != instance) continue;
      EXPECT_EQ(SDL_JoystickDetachVirtual(i), 0);
      return;
    }
  }
  static void Hold(SDL_JoystickID instance, SDL_GameControllerButton button, bool down) {
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(instance);
    ASSERT_NE(stick, nullptr) << "the source has not opened the pad";
    SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
  }
  test::InputSnapshot Frame() {
    source_.BeginFrame(frame_++, state_);
    return test::InputSnapshot::Of(state_);
  }

  SdlInputSource source_{test::TwoPlayerBindings(), 540, 960};
  InputState state_;
  long frame_ = 0;
};

TEST_F(PadHotPlugTest, PadsJoinAndLeaveWhileTheGameRuns) {
  const SDL_JoystickID first = Plug(1);
  Frame();
  Hold(first, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"ThrowP1"}));

  const SDL_JoystickID second = Plug(2);
  Frame();
  Hold(second, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"LiftP2"}));
  EXPECT_EQ(SDL_GameControllerGetPlayerIndex(SDL_GameControllerFromInstanceID(second)), 1);

  // Pulled out with its button down: player one lets go, player two plays on.
  Unplug(first);
  auto f = Frame();
  EXPECT_EQ(f.up, (std::vector<std::string>{"ThrowP1"}));
  EXPECT_EQ(f.held, (std::vector<std::string>{"LiftP2"}));

  // Plugged back (a new id), it plays the first side again.
  const SDL_JoystickID back = Plug(1);
  EXPECT_NE(back, first);
  Frame();
  Hold(back, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"LeftP1"}));
}

TEST_F(PadHotPlugTest, AReturningPadGetsItsSideBackAndAThirdWaitsForAFreeOne) {
  const SDL_JoystickID first = Plug(1), second = Plug(2);
  Frame();
  Unplug(first);
  Unplug(second);
  Frame();

  // The second pad comes back first, yet keeps the second side; a new pad takes the other.
  const SDL_JoystickID secondBack = Plug(2);
  Frame();
  Hold(secondBack, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"ThrowP2"}));
  const SDL_JoystickID third = Plug(3);
  Frame();
  Hold(third, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"ThrowP1"}));

  // With both sides taken a fourth pad does nothing until one comes free.
  const SDL_JoystickID fourth = Plug(4);
  Frame();
  Hold(fourth, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_TRUE(Frame().down.empty());
  Unplug(third);
  EXPECT_EQ(Frame().up, (std::vector<std::string>{"ThrowP1"}));
  Hold(fourth, SDL_CONTROLLER_BUTTON_B, false);
  Frame();
  Hold(fourth, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(Frame().down, (std::vector<std::string>{"LiftP1"}));
}

}  // namespace
}  // namespace engine
