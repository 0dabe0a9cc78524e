// The game's keys and pads out of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/control/KeyBindings.h"

namespace {

using Keys = std::vector<SDL_Scancode>;
using Names = std::vector<std::string>;

// Bindings are compared as whole vectors, so order counts as well as content: ThrowP1 must list
// the up key before space, and A must name the court button before the menu one.
TEST(KeyBindings, CoverBothPlayersTheComputerSwitchesAndTheBackKey) {
  const engine::InputBindings b = game::KeyBindings();
  EXPECT_EQ(b.KeysFor("ThrowP1"), (Keys{SDL_SCANCODE_UP, SDL_SCANCODE_SPACE}));
  EXPECT_EQ(b.KeysFor("LiftP1"), (Keys{SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_A), (Names{"LeftP2", "MenuLeftP2"}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_F2), (Names{"AiP2"}));
  EXPECT_EQ(b.NamesForKey(SDL_SCANCODE_AC_BACK), (Names{engine::InputBindings::kBack}));
  EXPECT_EQ(b.NamesForPadButton(1, SDL_CONTROLLER_BUTTON_X), (Names{"LiftP2"}));
  // Start on the first pad and the system back key share one name, so whatever listens for kBack
  // answers both.
  EXPECT_EQ(b.NamesForPadButton(0, SDL_CONTROLLER_BUTTON_START), (Names{engine::InputBindings::kBack}));
  EXPECT_EQ(b.StickRightName(0), "RightP1");
  const Names names = b.ButtonNames();
  // A count of 1 rules out duplicates too: ThrowP1 has two keys but is still one button.
  for (const char* button : {"LeftP1", "RightP1", "ThrowP1", "LiftP1", "LeftP2", "RightP2", "ThrowP2", "LiftP2", "AiP1", "AiP2"})
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string(button)), 1) << button;
}

}  // namespace
