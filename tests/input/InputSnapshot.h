/*
 * Turns the InputState of one frame into a plain value that tests can compare and print, and runs
 * an input source over a range of frames to collect such values. RunFrames calls BeginFrame and
 * then InputSnapshot::Of for each frame, so a snapshot is a copy that later frames do not alter.
 * The printer for Touch is in namespace engine, beside the type, because GoogleTest finds PrintTo
 * by argument-dependent lookup.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "input/TestBindings.h"

namespace engine::test {

// Everything the game can read from one frame, comparable and printable so a
// mismatch shows the whole frame.
struct InputSnapshot {
  std::vector<Touch> touches;
  std::vector<std::string> down, held, up;  // button names
  bool backDown = false, back = false, backUp = false, quit = false, focusLost = false;

  // Compares member by member, so touch positions must match exactly and the order of touches and
  // names matters.
  bool operator==(const InputSnapshot&) const = default;

  static InputSnapshot Of(const InputState& s) {
    InputSnapshot snap;
    snap.touches = s.Touches();
    // Only the two-player buttons are asked about, in the order ButtonNames gives them. A button
    // bound elsewhere under another name would not show up here, and expected lists have to follow
    // that order.
    for (const std::string& name : test::TwoPlayerBindings().ButtonNames()) {
      if (s.ButtonDown(name)) snap.down.push_back(name);
      if (s.Button(name)) snap.held.push_back(name);
      if (s.ButtonUp(name)) snap.up.push_back(name);
    }
    snap.backDown = s.BackDown();
    snap.back = s.Back();
    snap.backUp = s.BackUp();
    snap.quit = s.QuitRequested();
    snap.focusLost = s.FocusLost();
    return snap;
  }
};

inline const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  // Reached only by a value outside the enumerators. Without a default case, compilers can warn
  // when a new phase is not handled above.
  return "?";
}

}  // namespace engine::test

namespace engine {

// Readable touches in test failures.
inline void PrintTo(const Touch& t, std::ostream* os) {
  *os << t.id << "@" << t.x << "," << t.y << ":" << test::PhaseName(t.phase);
}

}  // namespace engine

namespace engine::test {

inline std::ostream& operator<<(std::ostream& os, const InputSnapshot& s) {
  os << "touches[";
  for (const Touch& t : s.touches) {
    os << " ";
    PrintTo(t, &os);
  }
  os << " ] down[";
  for (const auto& n : s.down) os << " " << n;
  os << " ] held[";
  for (const auto& n : s.held) os << " " << n;
  os << " ] up[";
  for (const auto& n : s.up) os << " " << n;
  // The three back flags print as adjacent digits: 110 means pressed this frame and held, 001
  // means just released.
  os << " ] back " << s.backDown << s.back << s.backUp << " quit " << s.quit << " focusLost " << s.focusLost;
  return os;
}

// Runs frames first..last of a source and keeps what each frame showed.
inline std::vector<InputSnapshot> RunFrames(InputSource& source, long first, long last) {
  // One state serves all the frames, since held buttons and resting fingers carry over from one to
  // the next.
  InputState state;
  std::vector<InputSnapshot> frames;
  // The last frame is included, so frames[i] is frame first + i; a last below first gives an empty
  // list.
  for (long f = first; f <= last; ++f) {
    source.BeginFrame(f, state);
    frames.push_back(InputSnapshot::Of(state));
  }
  return frames;
}

}  // namespace engine::test
