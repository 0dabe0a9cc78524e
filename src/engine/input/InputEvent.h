#pragma once

#include <string>
#include <utility>

namespace engine {

enum class InputEventKind {
  TouchDown,
  TouchMove,
  TouchUp,
  TouchCancel,
  ButtonDown,
  ButtonUp,
  BackDown,
  BackUp,
  Quit,
  FocusLost,
};

// One logical input event: what every source (SDL, script, recording) turns
// its raw input into before it reaches the InputState.
struct InputEvent {
  InputEventKind kind = InputEventKind::Quit;
  int touchId = 0;       // touch events
  float x = 0.0f;        // touch events with a position
  float y = 0.0f;
  bool hasPosition = false;  // TouchUp may or may not carry its final position
  std::string button;    // ButtonDown / ButtonUp
  bool fromPad = false;  // buttons and the back key: a game controller, not the keyboard

  bool operator==(const InputEvent&) const = default;

  static InputEvent TouchDown(int id, float x, float y) {
    return {InputEventKind::TouchDown, id, x, y, true, {}, false};
  }
  static InputEvent TouchMove(int id, float x, float y) {
    return {InputEventKind::TouchMove, id, x, y, true, {}, false};
  }
  static InputEvent TouchUp(int id) { return {InputEventKind::TouchUp, id, 0, 0, false, {}, false}; }
  static InputEvent TouchUp(int id, float x, float y) {
    return {InputEventKind::TouchUp, id, x, y, true, {}, false};
  }
  static InputEvent TouchCancel(int id) {
    return {InputEventKind::TouchCancel, id, 0, 0, false, {}, false};
  }
  static InputEvent ButtonDown(std::string name, bool pad = false) {
    return {InputEventKind::ButtonDown, 0, 0, 0, false, std::move(name), pad};
  }
  static InputEvent ButtonUp(std::string name, bool pad = false) {
    return {InputEventKind::ButtonUp, 0, 0, 0, false, std::move(name), pad};
  }
  static InputEvent Of(InputEventKind kind, bool pad = false) { return {kind, 0, 0, 0, false, {}, pad}; }
};

}  // namespace engine
