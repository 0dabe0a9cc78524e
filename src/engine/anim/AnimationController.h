#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimTrack.h"

namespace engine {

// Leave for state `to` once every listed flag has the listed value.
struct AnimTransition {
  std::vector<std::pair<std::string, bool>> when;
  int to = -1;
};

// A state plays one clip: `length` seconds of tracks, looping or holding its last frame.
struct AnimState {
  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<AnimTrack> tracks;
  std::vector<AnimTransition> transitions;  // checked in order, the first that holds wins
  int next = -1;                            // taken when a non-looping clip ends
};

// A loaded controller: states, the flags its transitions read, and where it starts.
struct AnimationController {
  std::string name;
  std::vector<AnimState> states;
  std::vector<std::pair<std::string, bool>> flags;  // declared flags and their start values
  std::vector<AnimTransition> anyState;             // checked after the current state's own
  int defaultState = 0;

  int FindState(const std::string& state) const;  // -1 when unknown
  bool HasFlag(const std::string& flag) const;
};

}  // namespace engine
