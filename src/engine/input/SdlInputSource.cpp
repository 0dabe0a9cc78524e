/*
 * Drains SDL's event queue in Feed and turns it into InputEvents for the state. Mouse and fingers
 * become touches, placed in drawn pixels through scale_; keys, pad buttons and the left stick
 * become button names through bindings_. Those names go through Press and Release, which keep in
 * heldBy_ the controls holding each name, so the state hears of the first press and the last
 * release only. slots_ decides which player a pad's events belong to, and openPads_ keeps the
 * opened handles until RemovePad or the destructor closes them.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL_render.h>
#include <SDL_touch.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

constexpr int kMouseTouchId = 0;
// The stick has to pass the press threshold, then fall back under the lower
// release threshold, so a stick resting near the edge does not chatter.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 12000;

// pad says whether a game controller caused it (its controls are named "pad<slot>:...")
void Emit(const std::string& name, bool down, bool pad, InputState& state) {
  if (name == InputBindings::kBack) {
    state.Apply(InputEvent::Of(down ? InputEventKind::BackDown : InputEventKind::BackUp, pad));
  } else {
    state.Apply(down ? InputEvent::ButtonDown(name, pad) : InputEvent::ButtonUp(name, pad));
  }
}

// Relies on how the handlers build control names: "key:" for the keyboard, "pad" and the slot
// number for a pad.
bool IsPadControl(const std::string& control) { return control.rfind("pad", 0) == 0; }

}  // namespace

// Window and pixel sizes start out equal, a scale of 1, until SetSizes or a window event brings
// the real pixel size.
SdlInputSource::SdlInputSource(InputBindings bindings, int windowWidth, int windowHeight)
    : bindings_(std::move(bindings)), scale_(windowWidth, windowHeight, windowWidth, windowHeight),
      slots_(InputBindings::kPadSlots) {}

SdlInputSource::~SdlInputSource() {
  for (auto& [id, open] : openPads_) SDL_GameControllerClose(open.pad);
}

void SdlInputSource::SetWindowSize(int width, int height) { SetSizes(width, height, width, height); }

void SdlInputSource::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  scale_ = PointerScale(windowWidth, windowHeight, pixelWidth, pixelHeight);
}

void SdlInputSource::FollowWindow(SDL_Window* window) { Measure(window); }

// Prefers the renderer's output size, since that is what gets drawn to, and falls back to the
// window's size in pixels. If any size is not positive, the previous scale stays in use.
void SdlInputSource::Measure(SDL_Window* window) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0)
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
  if (w > 0 && h > 0 && pw > 0 && ph > 0) SetSizes(w, h, pw, ph);
}

// The frame number plays no part: whatever SDL has queued by now belongs to this frame.
void SdlInputSource::Feed(long /*frame*/, InputState& state) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, state);
}

void SdlInputSource::HandleEvent(const SDL_Event& event, InputState& state) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event, state);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event, state);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event, state);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandlePadButton(event, state);
      break;
    case SDL_CONTROLLERAXISMOTION:
      HandlePadAxis(event, state);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      AddPad(event.cdevice.which);
      break;
    case SDL_JOYDEVICEADDED:
      // a joystick that only became a pad through a layout added after SDL started
      // never gets the pad's own event
      if (SDL_IsGameController(event.jdevice.which)) AddPad(event.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(event.cdevice.which, state);
      break;
    // A pad that sends both removal events gets to RemovePad twice; the second call finds neither
    // a slot nor an open handle and does nothing.
    case SDL_JOYDEVICEREMOVED:
      RemovePad(event.jdevice.which, state);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event, state);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      LoseFocus(state);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      state.Apply(InputEvent::Of(InputEventKind::Quit));
      break;
    default:
      break;
  }
}

void SdlInputSource::HandleMouse(const SDL_Event& event, InputState& state) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;  // fingers report themselves
    const float x = scale_.X(static_cast<float>(event.motion.x));
    const float y = scale_.Y(static_cast<float>(event.motion.y));
    // Leaving the picture cancels the touch and clears mouseDown_, so coming back with the button
    // still held starts nothing until a new press.
    if (scale_.Inside(x, y)) {
      state.Apply(InputEvent::TouchMove(kMouseTouchId, x, y));
    } else {
      mouseDown_ = false;
      state.Apply(InputEvent::TouchCancel(kMouseTouchId));
    }
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  const float x = scale_.X(static_cast<float>(b.x));
  const float y = scale_.Y(static_cast<float>(b.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A press outside the picture leaves mouseDown_ false, so its motion and release are ignored
    // too.
    if (mouseDown_ || !scale_.Inside(x, y)) return;
    mouseDown_ = true;
    state.Apply(InputEvent::TouchDown(kMouseTouchId, x, y));
  } else if (mouseDown_) {
    mouseDown_ = false;
    state.Apply(scale_.Inside(x, y) ? InputEvent::TouchUp(kMouseTouchId, x, y)
                                    : InputEvent::TouchCancel(kMouseTouchId));
  }
}

void SdlInputSource::HandleFinger(const SDL_Event& event, InputState& state) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse reports itself
  // Finger ids are only told apart within one touch device, so the device id is part of the key.
  const FingerKey key{f.touchId, f.fingerId};
  const float x = scale_.FingerX(f.x);
  const float y = scale_.FingerY(f.y);
  const bool inside = f.x >= 0.0f && f.x <= 1.0f && f.y >= 0.0f && f.y <= 1.0f;
  auto it = fingers_.find(key);

  if (event.type == SDL_FINGERDOWN) {
    if (it != fingers_.end() || !inside) return;
    const int id = nextFingerId_;
    // After INT_MAX the count goes back to 1 and not to 0, because 0 is the mouse's touch id.
    nextFingerId_ = nextFingerId_ == INT_MAX ? 1 : nextFingerId_ + 1;
    fingers_[key] = id;
    state.Apply(InputEvent::TouchDown(id, x, y));
    return;
  }
  if (it == fingers_.end()) return;
  const int id = it->second;
  if (event.type == SDL_FINGERMOTION && inside) {
    state.Apply(InputEvent::TouchMove(id, x, y));
    return;
  }
  // Reached by a lift or by a move off the window. The finger is forgotten either way, so later
  // motion of a finger that slid off is ignored until it goes down again.
  fingers_.erase(it);
  if (event.type == SDL_FINGERUP && inside) {
    state.Apply(InputEvent::TouchUp(id, x, y));
  } else {
    state.Apply(InputEvent::TouchCancel(id));  // slid off the window
  }
}

// Enter counts only together with Alt, even when Enter is bound to a button; F11 counts only while
// no button is bound to it.
bool SdlInputSource::IsFullscreenKey(const SDL_Keysym& key) const {
  if (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) return (key.mod & KMOD_ALT) != 0;
  return key.scancode == SDL_SCANCODE_F11 && bindings_.NamesForKey(SDL_SCANCODE_F11).empty();
}

void SdlInputSource::HandleKey(const SDL_Event& event, InputState& state) {
  // A repeat must not count as a press: after LoseFocus has emptied heldBy_, a key still held down
  // would otherwise press its buttons again.
  if (event.key.repeat != 0) return;
  // Only the press is taken: its release then lets go of nothing, and an Enter held
  // before Alt still comes up.
  if (event.type == SDL_KEYDOWN && fullscreenKey_ && IsFullscreenKey(event.key.keysym)) {
    fullscreenKey_();
    return;
  }
  const SDL_Scancode code = event.key.keysym.scancode;
  const std::string control = "key:" + std::to_string(static_cast<int>(code));
  for (const std::string& name : bindings_.NamesForKey(code)) {
    if (event.type == SDL_KEYDOWN) {
      Press(name, control, state);
    } else {
      Release(name, control, state);
    }
  }
}

// Not a plain lookup: a pad without a slot may be given one here. Any button event or left stick
// motion is enough, since the handlers ask for the slot before they look at bindings or
// thresholds.
int SdlInputSource::SlotOf(SDL_JoystickID instance) {
  if (const int slot = slots_.SlotOf(instance); slot >= 0) return slot;
  // A pad left waiting while both sides were taken, or one we never saw arrive, takes
  // a slot that has come free.
  auto open = openPads_.find(instance);
  const int slot = slots_.Arrive(instance, open == openPads_.end() ? std::string() : open->second.identity);
  if (slot >= 0 && open != openPads_.end()) SDL_GameControllerSetPlayerIndex(open->second.pad, slot);
  return slot;
}

void SdlInputSource::HandlePadButton(const SDL_Event& event, InputState& state) {
  const int slot = SlotOf(event.cbutton.which);
  if (slot < 0) return;
  const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
  const std::string control = "pad" + std::to_string(slot) + ":button:" + std::to_string(event.cbutton.button);
  for (const std::string& name : bindings_.NamesForPadButton(slot, button)) {
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
      Press(name, control, state);
    } else {
      Release(name, control, state);
    }
  }
}

// With the stick to the right, 17000 presses, 13000 changes nothing and 11000 releases. Each side
// is released as soon as the value is no longer past its own release threshold, so a jump from
// -17000 to 17000 lets go of left before it presses right. Release ignores a control that is not
// held, so calling it on each motion near the centre sends nothing.
void SdlInputSource::HandlePadAxis(const SDL_Event& event, InputState& state) {
  if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
  const int slot = SlotOf(event.caxis.which);
  if (slot < 0) return;
  const int value = event.caxis.value;
  const std::string prefix = "pad" + std::to_string(slot) + ":stick:";
  const std::string left = bindings_.StickLeftName(slot);
  const std::string right = bindings_.StickRightName(slot);
  if (!left.empty()) {
    if (value <= -kStickPress) Press(left, prefix + "left", state);
    if (value > -kStickRelease) Release(left, prefix + "left", state);
  }
  if (!right.empty()) {
    if (value >= kStickPress) Press(right, prefix + "right", state);
    if (value < kStickRelease) Release(right, prefix + "right", state);
  }
}

// The added events carry a device index, while the later pad events carry an instance id;
// openPads_ and slots_ therefore use the instance id, which is looked up first. A pad that sends
// both added events is stopped by the check on its second arrival.
void SdlInputSource::AddPad(int deviceIndex) {
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (instance < 0 || openPads_.count(instance) != 0) return;  // SDL counts each open
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;  // not a usable pad: its events are still taken by slot
  // the model and, where the pad reports one, its serial tell this pad from the next
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  std::string identity = guid;
  if (const char* serial = SDL_GameControllerGetSerial(pad)) identity += std::string("/") + serial;
  openPads_[instance] = {pad, identity};
  // the player index lights the pad's own player lamp and steers the rumble to it
  SDL_GameControllerSetPlayerIndex(pad, slots_.Arrive(instance, identity));
}

// An unplugged pad sends no more releases, so whatever its slot still holds is let go here. The
// colon ends the slot number, so the prefix for slot 1 could not match a slot 10.
void SdlInputSource::RemovePad(SDL_JoystickID instance, InputState& state) {
  if (const int slot = slots_.Leave(instance); slot >= 0)
    ReleaseControlsWithPrefix("pad" + std::to_string(slot) + ":", state);
  if (auto open = openPads_.find(instance); open != openPads_.end()) {
    SDL_GameControllerClose(open->second.pad);
    openPads_.erase(open);
  }
}

void SdlInputSource::HandleWindow(const SDL_Event& event, InputState& state) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LoseFocus(state);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      if (mouseDown_) {
        mouseDown_ = false;
        state.Apply(InputEvent::TouchCancel(kMouseTouchId));
      }
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      // a window moved to a screen of another density keeps its size but not its pixels
      SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
      // Without the window there is nothing to measure, so a size change takes the new size from
      // the event and keeps the old density; a display change then leaves the scale alone.
      if (window != nullptr) {
        Measure(window);
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        scale_ = scale_.Resized(event.window.data1, event.window.data2);
      }
      break;
    }
    default:
      break;
  }
}

// The state cancels and releases everything itself; here only forget what is
// held, so the key-up events arriving later release nothing twice.
void SdlInputSource::LoseFocus(InputState& state) {
  mouseDown_ = false;
  fingers_.clear();
  heldBy_.clear();
  state.Apply(InputEvent::Of(InputEventKind::FocusLost));
}

// With a key and a pad button bound to one name, the key going down sends the press, the pad
// button then only joins the set, the key going up sends nothing, and the pad button going up
// sends the release.
void SdlInputSource::Press(const std::string& name, const std::string& control, InputState& state) {
  std::set<std::string>& held = heldBy_[name];
  const bool wasHeld = !held.empty();
  held.insert(control);
  if (!wasHeld) Emit(name, true, IsPadControl(control), state);
}

void SdlInputSource::Release(const std::string& name, const std::string& control, InputState& state) {
  auto it = heldBy_.find(name);
  // A release whose press was never taken, such as that of a fullscreen key or one after a focus
  // loss, ends here. Without this check an empty set would send a second release.
  if (it == heldBy_.end() || it->second.erase(control) == 0) return;
  if (it->second.empty()) Emit(name, false, IsPadControl(control), state);
}

void SdlInputSource::ReleaseControlsWithPrefix(const std::string& prefix, InputState& state) {
  for (auto& [name, held] : heldBy_) {
    // Names whose set was already empty must stay silent, as heldBy_ keeps an entry after its last
    // control is gone. A name that a key still holds stays pressed.
    const bool wasHeld = !held.empty();
    std::erase_if(held, [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    if (wasHeld && held.empty()) Emit(name, false, IsPadControl(prefix), state);
  }
}

}  // namespace engine
