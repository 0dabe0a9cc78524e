#include "game/control/KeyBindings.h"

#include <string>

namespace game {

namespace {

engine::InputBindings::PadLayout PadFor(const std::string& player) {
  engine::InputBindings::PadLayout pad;
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = {"Left" + player};
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = {"Right" + player};
  pad.buttons[SDL_CONTROLLER_BUTTON_A] = {"Throw" + player};
  pad.buttons[SDL_CONTROLLER_BUTTON_B] = {"Lift" + player};
  pad.buttons[SDL_CONTROLLER_BUTTON_X] = {"Lift" + player};
  pad.buttons[SDL_CONTROLLER_BUTTON_START] = {engine::InputBindings::kBack};
  // either pad's shoulders turn the pages of a screen that has them over a live court
  pad.buttons[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = {"PageNext"};
  pad.buttons[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = {"PagePrevious"};
  // in the menus the d-pad moves the focus, south presses and east goes back
  const std::string menu = player == "P1" ? "" : player;
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP].push_back("MenuUp" + menu);
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN].push_back("MenuDown" + menu);
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT].push_back("MenuLeft" + menu);
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT].push_back("MenuRight" + menu);
  pad.buttons[SDL_CONTROLLER_BUTTON_A].push_back("MenuPress" + menu);
  pad.buttons[SDL_CONTROLLER_BUTTON_B].push_back("MenuBack" + menu);
  pad.stickLeft = "Left" + player;
  pad.stickRight = "Right" + player;
  return pad;
}

}  // namespace

engine::InputBindings KeyBindings() {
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
  // the menus' focus: player one on the arrows, player two on the left hand's keys
  b.Bind("MenuUp", {SDL_SCANCODE_UP});
  b.Bind("MenuDown", {SDL_SCANCODE_DOWN});
  b.Bind("MenuLeft", {SDL_SCANCODE_LEFT});
  b.Bind("MenuRight", {SDL_SCANCODE_RIGHT});
  b.Bind("MenuPress", {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER});
  b.Bind("MenuUpP2", {SDL_SCANCODE_W});
  b.Bind("MenuDownP2", {SDL_SCANCODE_S});
  b.Bind("MenuLeftP2", {SDL_SCANCODE_A});
  b.Bind("MenuRightP2", {SDL_SCANCODE_D});
  b.Bind("MenuPressP2", {SDL_SCANCODE_SPACE});
  // pages over a live court: keys the players' hands do not already use
  b.Bind("PageNext", {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_PAGEDOWN});
  b.Bind("PagePrevious", {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_PAGEUP});
  b.Bind("MenuBack", {});  // a pad's east button; the back key itself is Escape
  b.Bind("MenuBackP2", {});
  b.SetPad(0, PadFor("P1"));
  b.SetPad(1, PadFor("P2"));
  return b;
}

}  // namespace game
