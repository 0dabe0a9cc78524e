/*
 * Turns a stream of input events into what one frame shows: touches with a phase, and buttons and
 * the back key with held, down and up. StartFrame clears the last frame's edges, replays the
 * events held back in deferred_ and moves the queued taps on; Apply records a new event and hands
 * it to ApplyNow, which both paths share. ApplyTouch, ApplyPress and ApplyRelease either change
 * the state or put the event in deferred_ when its touch or button has already shown an edge this
 * frame. StartFrame has to come before the frame's first Apply, since it clears frameEvents_.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {

bool IsTouchEvent(InputEventKind kind) {
  return kind == InputEventKind::TouchDown || kind == InputEventKind::TouchMove ||
         kind == InputEventKind::TouchUp || kind == InputEventKind::TouchCancel;
}

bool IsButtonEvent(InputEventKind kind) {
  return kind == InputEventKind::ButtonDown || kind == InputEventKind::ButtonUp;
}

bool IsBackEvent(InputEventKind kind) {
  return kind == InputEventKind::BackDown || kind == InputEventKind::BackUp;
}

// An ending touch stays in touches_ until the next StartFrame, so a lookup by id still finds it;
// this has to be asked before such a touch is treated as live.
bool IsEnding(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

const Touch* InputState::FindTouch(int id) const {
  for (const Touch& t : touches_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

Touch* InputState::FindTouchMutable(int id) {
  for (Touch& t : touches_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// A name that was never pressed has no entry in buttons_ and reads as false; only a press in
// ApplyNow adds one.
bool InputState::ButtonDown(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}

bool InputState::Button(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool InputState::ButtonUp(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

void InputState::StartFrame() {
  frameEvents_.clear();
  quit_ = false;
  focusLost_ = false;
  // Ended touches must go before the next line, which would otherwise make them Stationary and so
  // live again.
  std::erase_if(touches_, [](const Touch& t) { return IsEnding(t.phase); });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
  for (auto& [name, edge] : buttons_) edge.down = edge.up = false;
  back_.down = back_.up = false;

  // Swapped out first, because ApplyNow looks in deferred_ and may add to it. Down, up, down of
  // one key within frame 1 shows as down in frame 1, up in frame 2 and down in frame 3: the
  // replayed up sets edge.up, so the second down is held back once more.
  std::vector<InputEvent> pending;
  pending.swap(deferred_);
  for (const InputEvent& e : pending) ApplyNow(e);

  // a queued tap: one frame down, the next one up
  if (Touch* tap = FindTouchMutable(kSyntheticTouchId)) {
    // The tap began last frame and was made Stationary above. One that a replayed cancel has just
    // ended is left Canceled.
    if (tap->phase == TouchPhase::Stationary) tap->phase = TouchPhase::Ended;
  } else if (!taps_.empty() && touches_.size() < kMaxTouches) {
    // With kMaxTouches down the tap stays in taps_ and is tried again next frame. An ended tap is
    // erased one frame after it shows Ended, so two queued taps begin at least two frames apart.
    touches_.push_back({kSyntheticTouchId, taps_.front().x, taps_.front().y, TouchPhase::Began});
    taps_.erase(taps_.begin());
  }
}

void InputState::QueueTap(float x, float y) { taps_.push_back({x, y}); }

// StartFrame replays through ApplyNow and not through here, so a held-back event is in
// frameEvents_ only for the frame it arrived in.
void InputState::Apply(const InputEvent& event) {
  frameEvents_.push_back(event);
  ApplyNow(event);
}

// Once one event of a touch or button waits for the next frame, the later
// ones of the same touch or button must wait too, or their order would break.
bool InputState::IsDeferred(const InputEvent& event) const {
  return std::any_of(deferred_.begin(), deferred_.end(), [&](const InputEvent& d) {
    if (IsTouchEvent(event.kind)) return IsTouchEvent(d.kind) && d.touchId == event.touchId;
    if (IsButtonEvent(event.kind)) return IsButtonEvent(d.kind) && d.button == event.button;
    if (IsBackEvent(event.kind)) return IsBackEvent(d.kind);
    return false;
  });
}

void InputState::ApplyNow(const InputEvent& event) {
  if (IsDeferred(event)) {
    deferred_.push_back(event);
    return;
  }
  if (event.kind == InputEventKind::TouchDown) lastDevice_ = Device::Touch;
  if (event.kind == InputEventKind::ButtonDown || event.kind == InputEventKind::BackDown)
    lastDevice_ = event.fromPad ? Device::Pad : Device::Keyboard;
  switch (event.kind) {
    case InputEventKind::TouchDown:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchUp:
    case InputEventKind::TouchCancel:
      ApplyTouch(event);
      break;
    case InputEventKind::ButtonDown:
      ApplyPress(buttons_[event.button], event);
      break;
    case InputEventKind::ButtonUp:
      if (auto it = buttons_.find(event.button); it != buttons_.end()) ApplyRelease(it->second, event);
      break;
    case InputEventKind::BackDown:
      ApplyPress(back_, event);
      break;
    case InputEventKind::BackUp:
      ApplyRelease(back_, event);
      break;
    case InputEventKind::Quit:
      quit_ = true;
      break;
    case InputEventKind::FocusLost:
      focusLost_ = true;
      ReleaseEverything();
      break;
  }
}

void InputState::ApplyTouch(const InputEvent& event) {
  Touch* touch = FindTouchMutable(event.touchId);
  switch (event.kind) {
    case InputEventKind::TouchDown:
      if (touch == nullptr) {
        // more fingers than any screen reports: the extra ones are not seen at all
        if (touches_.size() >= kMaxTouches) break;
        touches_.push_back({event.touchId, event.x, event.y, TouchPhase::Began});
      } else if (IsEnding(touch->phase)) {
        // StartFrame erases the ended touch before it replays this down, so the id then begins as
        // a new touch.
        deferred_.push_back(event);  // the id is still showing its end this frame
      } else if (touch->x != event.x || touch->y != event.y) {
        // a second down for a live touch: keep the touch, follow the finger
        touch->x = event.x;
        touch->y = event.y;
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      }
      break;
    case InputEventKind::TouchMove:
      if (touch == nullptr || IsEnding(touch->phase)) break;
      if (touch->x == event.x && touch->y == event.y) break;
      touch->x = event.x;
      touch->y = event.y;
      // Began stays Began, so a finger that moves in its first frame still shows its start, only
      // at the newer place.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      break;
    case InputEventKind::TouchUp:
    case InputEventKind::TouchCancel:
      if (touch == nullptr || IsEnding(touch->phase)) break;
      if (touch->phase == TouchPhase::Began) {
        deferred_.push_back(event);  // let the game see it begin first
        break;
      }
      // Without a position the touch ends where it was last seen.
      if (event.hasPosition) {
        touch->x = event.x;
        touch->y = event.y;
      }
      touch->phase = event.kind == InputEventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
    default:
      break;
  }
}

void InputState::ApplyPress(Edge& edge, const InputEvent& event) {
  if (edge.up) {
    deferred_.push_back(event);  // released this frame: the new press shows next frame
    return;
  }
  if (edge.held) return;
  edge.held = true;
  edge.down = true;
}

void InputState::ApplyRelease(Edge& edge, const InputEvent& event) {
  if (!edge.held) return;
  if (edge.down) {
    deferred_.push_back(event);  // pressed this frame: the release shows next frame
    return;
  }
  edge.held = false;
  edge.up = true;
}

// Losing the window means no finger or key can be trusted to report its end.
void InputState::ReleaseEverything() {
  // Cleared first, or a cancel below would queue behind events waiting for the same touch. What is
  // held back from here on belongs to touches and buttons that began this frame: they show Began
  // or down now, and Canceled or up in the next frame.
  deferred_.clear();
  taps_.clear();
  std::vector<int> ids;
  for (const Touch& t : touches_) {
    if (!IsEnding(t.phase)) ids.push_back(t.id);
  }
  for (int id : ids) ApplyNow(InputEvent::TouchCancel(id));
  for (auto& [name, edge] : buttons_) {
    if (edge.held) ApplyRelease(edge, InputEvent::ButtonUp(name));
  }
  if (back_.held) ApplyRelease(back_, InputEvent::Of(InputEventKind::BackUp));
}

}  // namespace engine

