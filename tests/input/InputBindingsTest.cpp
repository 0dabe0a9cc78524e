#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputBindings.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

using Keys = std::vector<SDL_Scancode>;

TEST(InputBindings, DefaultsCoverBothPlayersAndTheBackKey) {
  const InputBindings b = InputBindings::Defaults();
  EXPECT_EQ(b.KeysFor("ThrowP1"), (Keys{SDL_SCANCODE_UP, SDL_SCANCODE_SPACE}));
  EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_A), (std::vector<std::string>{"LeftP2"}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_F2), (std::vector<std::string>{"AiP2"}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_AC_BACK), (std::vector<std::string>{InputBindings::kBack}));
  EXPECT_EQ(b.NamesForPadButton(1, SDL_CONTROLLER_BUTTON_X), (std::vector<std::string>{"LiftP2"}));
  EXPECT_EQ(b.NamesForPadButton(0, SDL_CONTROLLER_BUTTON_START), (std::vector<std::string>{InputBindings::kBack}));
  EXPECT_TRUE(b.NamesForPadButton(2, SDL_CONTROLLER_BUTTON_A).empty());
  const auto names = b.ButtonNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string(InputBindings::kBack)), 0);
}

TEST(InputBindings, FileReplacesOnlyTheButtonsItNames) {
  InputBindings b = InputBindings::Defaults();
  b.OverrideFromFile(DD_TEST_FIXTURES "/input/bindings.txt");
  EXPECT_EQ(b.KeysFor("ThrowP1"), (Keys{SDL_SCANCODE_RCTRL}));
  EXPECT_EQ(b.KeysFor("LeftP1"), (Keys{SDL_SCANCODE_J, SDL_SCANCODE_LEFT}));
  EXPECT_EQ(b.KeysFor("ThrowP2"), (Keys{SDL_SCANCODE_W, SDL_SCANCODE_E}));
  EXPECT_TRUE(b.KeysFor("AiP2").empty());
  EXPECT_EQ(b.KeysFor(InputBindings::kBack), (Keys{SDL_SCANCODE_BACKSPACE}));
  EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));  // untouched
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
    InputBindings b = InputBindings::Defaults();
    try {
      b.Override("# mine\nLiftP1 = S\n" + c.badLine + "\n", "keys.txt");
      ADD_FAILURE() << "no error";
    } catch (const InputError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("keys.txt:3: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
    EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));
  }
  InputBindings b = InputBindings::Defaults();
  EXPECT_THROW(b.OverrideFromFile("/nonexistent/keys.txt"), InputError);
}

}  // namespace
}  // namespace engine
