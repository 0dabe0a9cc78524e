#pragma once
// A two-player table for the input tests, shaped like a game's: arrows, Space and Left Shift
// for the first side, A/D/W/S for the second, F1/F2 toggles, a pad per side.
#include <string>

#include "engine/input/InputBindings.h"

namespace engine::test {

inline engine::InputBindings TwoPlayerBindings() {
  auto pad = [](const std::string& side) {
    engine::InputBindings::PadLayout p;
    p.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = {"Left" + side};
    p.buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = {"Right" + side};
    p.buttons[SDL_CONTROLLER_BUTTON_A] = {"Throw" + side};
    p.buttons[SDL_CONTROLLER_BUTTON_B] = {"Lift" + side};
    p.buttons[SDL_CONTROLLER_BUTTON_X] = {"Lift" + side};
    p.buttons[SDL_CONTROLLER_BUTTON_START] = {engine::InputBindings::kBack};
    p.stickLeft = "Left" + side;
    p.stickRight = "Right" + side;
    return p;
  };
  engine::InputBindings b;
  b.Bind("LeftP1", {SDL_SCANCODE_LEFT});
  b.Bind("RightP1", {SDL_SCANCODE_RIGHT});
  b.Bind("ThrowP1", {SDL_SCANCODE_UP, SDL_SCANCODE_SPACE});
  b.Bind("LiftP1", {SDL_SCANCODE_DOWN, SDL_SCANCODE_LSHIFT});
  b.Bind("LeftP2", {SDL_SCANCODE_A});
  b.Bind("RightP2", {SDL_SCANCODE_D});
  b.Bind("ThrowP2", {SDL_SCANCODE_W});
  b.Bind("LiftP2", {SDL_SCANCODE_S});
  b.Bind("AiP1", {SDL_SCANCODE_F1});
  b.Bind("AiP2", {SDL_SCANCODE_F2});
  b.SetPad(0, pad("P1"));
  b.SetPad(1, pad("P2"));
  return b;
}

}  // namespace engine::test
