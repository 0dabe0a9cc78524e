/*
 * Checks how InputBindings maps keys and pad buttons to button names, and how a text of 'Button =
 * Key, Key' lines overrides those maps. The first test starts from an empty table; the others
 * start from the two-player bindings and apply an override from a file or a string. Key lists are
 * compared as vectors, so the order of the keys counts too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputBindings.h"
#include "engine/input/InputError.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

using Keys = std::vector<SDL_Scancode>;

// The engine knows only the back key; every other button is the program's to bind.
TEST(InputBindings, StartWithTheBackKeyAloneAndTakeWhatIsBound) {
  InputBindings b;
  EXPECT_TRUE(b.ButtonNames().empty());
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_ESCAPE), (std::vector<std::string>{InputBindings::kBack}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_AC_BACK), (std::vector<std::string>{InputBindings::kBack}));
  b.Bind("Jump", {SDL_SCANCODE_SPACE});
  InputBindings::PadLayout pad;
  pad.buttons[SDL_CONTROLLER_BUTTON_A] = {"Jump"};
  pad.stickLeft = "Left";
  b.SetPad(1, pad);
  // kPadSlots is one past the highest slot, so this call must neither fail nor store anything; the
  // last expectation of the test looks the slot up again.
  b.SetPad(InputBindings::kPadSlots, pad);  // a slot past the last is ignored
  EXPECT_EQ(b.ButtonNames(), (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_SPACE), (std::vector<std::string>{"Jump"}));
  EXPECT_TRUE(b.NamesForPadButton(0, SDL_CONTROLLER_BUTTON_A).empty()) << "slot 0 was never set";
  EXPECT_EQ(b.NamesForPadButton(1, SDL_CONTROLLER_BUTTON_A), (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(b.StickLeftName(1), "Left");
  EXPECT_TRUE(b.NamesForPadButton(InputBindings::kPadSlots, SDL_CONTROLLER_BUTTON_A).empty());
}

TEST(InputBindings, FileReplacesOnlyTheButtonsItNames) {
  InputBindings b = test::TwoPlayerBindings();
  b.OverrideFromFile(DD_TEST_FIXTURES "/input/bindings.txt");
  EXPECT_EQ(b.KeysFor("ThrowP1"), (Keys{SDL_SCANCODE_RCTRL}));
  EXPECT_EQ(b.KeysFor("LeftP1"), (Keys{SDL_SCANCODE_J, SDL_SCANCODE_LEFT}));
  EXPECT_EQ(b.KeysFor("ThrowP2"), (Keys{SDL_SCANCODE_W, SDL_SCANCODE_E}));
  // A button the file names may end up with no key at all.
  EXPECT_TRUE(b.KeysFor("AiP2").empty());
  EXPECT_EQ(b.KeysFor(InputBindings::kBack), (Keys{SDL_SCANCODE_BACKSPACE}));
  EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));  // untouched
  // The lookup from key to names has to follow the override as well: Space now leads to no button.
  EXPECT_TRUE(b.NamesForKey(SDL_SCANCODE_SPACE).empty());
}

TEST(InputBindings, BadLinesAreRejectedWithTheirLineAndChangeNothing) {
  struct Case {
    std::string badLine;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"ThrowP1 Space", "expected 'Button = Key, Key'"},
      {"= Space", "missing button name"},
      {"JumpP1 = Space", "unknown button 'JumpP1'"},
      {"ThrowP1 = Spacebar", "unknown key 'Spacebar'"},
      {"ThrowP1 = Space,, Up", "empty key name"},
      {"ThrowP1 = Space,", "empty key name"},
      {"LiftP1 = Down", "'LiftP1' already bound on line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badLine);
    InputBindings b = test::TwoPlayerBindings();
    try {
      b.Override("# mine\nLiftP1 = S\n" + c.badLine + "\n", "keys.txt");
      ADD_FAILURE() << "no error";
    } catch (const InputError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix.
      EXPECT_EQ(message.rfind("keys.txt:3: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
    // Still the two-player keys, not S: a text with one bad line is refused as a whole.
    EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));
  }
  InputBindings b = test::TwoPlayerBindings();
  EXPECT_THROW(b.OverrideFromFile("/nonexistent/keys.txt"), InputError);
}

}  // namespace
}  // namespace engine
