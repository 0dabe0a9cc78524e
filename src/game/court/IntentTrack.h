#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/court/CharacterIntent.h"
#include "game/state/Enums.h"

namespace game {

// The wishes both sides' characters acted on, frame by frame: a match recorded at the
// characters' turns plays back by writing each frame's wishes into their intents. Frames with
// no wish take no room. The text form is one frame and side a line:
//   # frame side wishes
//   120 P1 WalkLeft Throw
//   121 P2 Stop
class IntentTrack {
 public:
  // Frames of a side must come in increasing order; an empty intent is not kept.
  void Record(CurrentPlayer side, int64_t frame, const CharacterIntent& intent);
  // The wishes of `side` in `frame`: empty when it had none.
  const CharacterIntent& At(CurrentPlayer side, int64_t frame) const;
  // Frames with at least one wish, of one side.
  size_t Count(CurrentPlayer side) const;

  std::string ToText() const;
  // Reads the text form; a bad line leaves `out` as it was and names the line in `error`.
  static bool FromText(const std::string& text, IntentTrack& out, std::string* error);

  bool operator==(const IntentTrack&) const = default;

 private:
  using Frames = std::vector<std::pair<int64_t, CharacterIntent>>;
  static size_t Index(CurrentPlayer side) { return side == CurrentPlayer::PlayerTwo ? 1 : 0; }
  std::array<Frames, 2> _sides;
};

}  // namespace game
