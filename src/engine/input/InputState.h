#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// What the game reads during one frame: touches, named buttons, the back key
// and the window events the app has to react to.
//
// Every button and every touch id changes edge at most once per frame: a key
// pressed and released within one frame reads as pressed in that frame and
// released in the next, a tap that begins and ends within one frame reads as
// Began then Ended. The later event is held back to the next frame for that.
class InputState {
 public:
  // What the player last pressed or put a finger on: a screen can name the controls in hand.
  // Releases, finger moves and taps queued by the program do not count.
  enum class Device { None, Touch, Keyboard, Pad };

  // Touch screens report at most ten fingers; a touch that begins while this many are
  // down is ignored, with all that follows of it.
  static constexpr size_t kMaxTouches = 10;
  // The id of taps queued with QueueTap; no source gives it to a real finger.
  static constexpr int kSyntheticTouchId = -1000;

  // Touches in the order their fingers went down.
  const std::vector<Touch>& Touches() const { return touches_; }
  // The touch with that id, or nullptr.
  const Touch* FindTouch(int id) const;

  bool ButtonDown(const std::string& name) const;  // pressed this frame
  bool Button(const std::string& name) const;      // held
  bool ButtonUp(const std::string& name) const;    // released this frame

  Device LastDevice() const { return lastDevice_; }

  bool BackDown() const { return back_.down; }
  bool Back() const { return back_.held; }
  bool BackUp() const { return back_.up; }

  // Both hold for the frame the window event arrived in only.
  bool QuitRequested() const { return quit_; }
  bool FocusLost() const { return focusLost_; }

  // Events given to Apply since the last StartFrame, in order: what a
  // recording needs to reproduce this frame.
  const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }

  // Sources: start a new frame (ended touches go, the rest turn Stationary,
  // edges clear, held-back events apply), then Apply this frame's events.
  void StartFrame();
  void Apply(const InputEvent& event);

  // A tap that no finger makes, at a window pixel: it begins at the start of the next frame
  // and ends, in the same place, at the start of the one after, with kSyntheticTouchId.
  // Taps queued meanwhile follow one after the other. They are not frame events: a
  // recording keeps what caused them, and replaying that queues them again.
  void QueueTap(float x, float y);
  bool TapPending() const { return !taps_.empty() || FindTouch(kSyntheticTouchId) != nullptr; }

 private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  void ApplyNow(const InputEvent& event);
  void ApplyTouch(const InputEvent& event);
  void ApplyPress(Edge& edge, const InputEvent& event);
  void ApplyRelease(Edge& edge, const InputEvent& event);
  void ReleaseEverything();
  bool IsDeferred(const InputEvent& event) const;
  Touch* FindTouchMutable(int id);

  std::vector<Touch> touches_;
  std::map<std::string, Edge> buttons_;
  Edge back_;
  Device lastDevice_ = Device::None;
  bool quit_ = false;
  bool focusLost_ = false;
  std::vector<InputEvent> frameEvents_;
  std::vector<InputEvent> deferred_;
  struct Tap {
    float x, y;
  };
  std::vector<Tap> taps_;
};

}  // namespace engine
