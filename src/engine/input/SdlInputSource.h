#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"
#include "engine/input/PadSlots.h"
#include "engine/input/PointerScale.h"

namespace engine {

// Turns SDL events into the frame's input. Everything is built from the events
// themselves (never from SDL's polled mouse or keyboard state), so events
// pushed by hand behave exactly like real ones.
//
// The mouse is touch 0; fingers get ids from 1 up. A touch that leaves the
// window is canceled. A button stays held while any key or pad control bound
// to it is held. Pads plugged in while the game runs join at once (see PadSlots for
// which player each drives); an unplugged pad lets go of everything it held.
class SdlInputSource : public InputSource {
 public:
  // Touches are placed in a picture of this many pixels, one per window point until
  // FollowWindow or SetSizes says otherwise.
  SdlInputSource(InputBindings bindings, int windowWidth, int windowHeight);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void SetWindowSize(int width, int height);  // one pixel per window point
  // The window's size in its own coordinates and in the pixels it is drawn in.
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Measures the window (and the renderer drawing into it) now and whenever it changes
  // size or screen.
  void FollowWindow(SDL_Window* window);
  // Alt+Enter, and F11 while no binding uses it, call `toggle` on every screen instead of
  // reaching the game: with Alt held, Enter presses nothing of the game's.
  void OnFullscreenKey(std::function<void()> toggle) { fullscreenKey_ = std::move(toggle); }

  // For an app that polls SDL itself: hand each event here between
  // state.StartFrame() and the frame's reading.
  void HandleEvent(const SDL_Event& event, InputState& state);

 protected:
  // Drains SDL_PollEvent.
  void Feed(long frame, InputState& state) override;

 private:
  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

  void HandleMouse(const SDL_Event& event, InputState& state);
  void HandleFinger(const SDL_Event& event, InputState& state);
  void HandleKey(const SDL_Event& event, InputState& state);
  void HandlePadButton(const SDL_Event& event, InputState& state);
  void HandlePadAxis(const SDL_Event& event, InputState& state);
  void HandleWindow(const SDL_Event& event, InputState& state);
  void AddPad(int deviceIndex);
  void RemovePad(SDL_JoystickID instance, InputState& state);
  int SlotOf(SDL_JoystickID instance);
  void LoseFocus(InputState& state);

  // Physical controls are named "key:<scancode>", "pad<slot>:..." so that
  // one logical button can be held by several of them at once.
  void Press(const std::string& name, const std::string& control, InputState& state);
  void Release(const std::string& name, const std::string& control, InputState& state);
  void ReleaseControlsWithPrefix(const std::string& prefix, InputState& state);

  void Measure(SDL_Window* window);
  bool IsFullscreenKey(const SDL_Keysym& key) const;

  InputBindings bindings_;
  PointerScale scale_;
  std::function<void()> fullscreenKey_;
  bool mouseDown_ = false;
  std::map<FingerKey, int> fingers_;
  int nextFingerId_ = 1;
  std::map<std::string, std::set<std::string>> heldBy_;
  struct OpenPad {
    SDL_GameController* pad = nullptr;
    std::string identity;
  };
  PadSlots slots_;
  std::map<SDL_JoystickID, OpenPad> openPads_;
};

}  // namespace engine
