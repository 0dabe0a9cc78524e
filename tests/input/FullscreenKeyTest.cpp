/*
 * Pushes synthetic SDL key events through SdlInputSource and checks which ones call the
 * full-screen callback and which reach the bound buttons. Every row of the table builds fresh
 * bindings, a fresh source and a fresh InputState, then plays its keys one per frame. SDL's event
 * queue outlives the rows, so it is emptied before each of them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/SdlInputSource.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

struct Key {
  SDL_Scancode code;
  // Alt is given through the event's own modifier state; no row presses an Alt key as an event.
  Uint16 mod = KMOD_NONE;
  bool down = true;
  int repeat = 0;
};

struct Case {
  const char* what;
  bool f11Bound;  // the player gave F11 to a button
  std::vector<Key> keys;
  int toggles;
  bool menuPressHeld;  // after the keys
  bool aiP1Pressed;    // F11's button, when bound
};

// Enter presses the menus' button, as in the game; full screen must not take it from them.
TEST(FullscreenKey, F11AndAltEnterToggleWithoutTakingAPlayersKey) {
  const std::vector<Case> cases = {
      {"F11", false, {{SDL_SCANCODE_F11}, {SDL_SCANCODE_F11, KMOD_NONE, false}}, 1, false, false},
      {"F11 held: the key's repeats toggle nothing", false, {{SDL_SCANCODE_F11}, {SDL_SCANCODE_F11, 0, true, 1}}, 1,
       false, false},
      {"F11 bound by the player is the player's", true, {{SDL_SCANCODE_F11}}, 0, false, true},
      {"Alt+Enter, F11 bound", true, {{SDL_SCANCODE_RETURN, KMOD_LALT}}, 1, false, false},
      {"Alt+keypad Enter", false, {{SDL_SCANCODE_KP_ENTER, KMOD_RALT}}, 1, false, false},
      {"Enter alone", false, {{SDL_SCANCODE_RETURN}}, 0, true, false},
      {"Alt+Enter's release", false, {{SDL_SCANCODE_RETURN, KMOD_LALT}, {SDL_SCANCODE_RETURN, KMOD_NONE, false}}, 1,
       false, false},
      {"Enter held, then Alt, then let go", false,
       {{SDL_SCANCODE_RETURN}, {SDL_SCANCODE_RETURN, KMOD_LALT, false}}, 0, false, false},
  };
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  for (const Case& c : cases) {
    // Events left by SDL's start or by the row before would otherwise be read in this row's first
    // frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    InputBindings bindings = test::TwoPlayerBindings();
    bindings.Bind("MenuPress", {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER});
    if (c.f11Bound) bindings.Bind("AiP1", {SDL_SCANCODE_F11});
    SdlInputSource source(bindings, 540, 960);
    int toggles = 0;
    source.OnFullscreenKey([&] { ++toggles; });
    InputState state;
    bool aiP1Pressed = false;
    long frame = 0;
    for (const Key& k : c.keys) {
      SDL_Event e{};
      e.type = k.down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = k.code;
      e.key.keysym.mod = k.mod;
      e.key.repeat = static_cast<Uint8>(k.repeat);
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      source.BeginFrame(frame++, state);
      // ButtonDown is an edge that lasts one frame, so it is gathered over the frames, while the
      // held state of MenuPress is read once after the last key.
      aiP1Pressed = aiP1Pressed || state.ButtonDown("AiP1");
    }
    EXPECT_EQ(toggles, c.toggles) << c.what;
    EXPECT_EQ(state.Button("MenuPress"), c.menuPressHeld) << c.what;
    EXPECT_EQ(aiP1Pressed, c.aiP1Pressed) << c.what;
  }
  SDL_Quit();
}

}  // namespace
}  // namespace engine
