#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// What one side asks of its character in one frame: the keys and touches of a human, the
// computer's decisions or a replay all fill it the same way, and the character acts on it at
// its own turn of the frame, then clears it. The wishes keep the order they were made in: both
// arrows held walk both ways in finger order, and a dash before or after a step of walking ends
// in a different place.
struct CharacterIntent {
  enum class Wish : uint8_t {
    AimLeft,    // one aim step to the left (with the disc)
    AimRight,
    WalkLeft,   // one step of walking; with the disc it picks the side a lob pulls to
    WalkRight,
    Stop,       // stand still (an arrow let go), unless dashing
    Throw,      // with the disc a throw, without it a dash
    Lift,       // with the disc a lob, without it the super's charge
    Super,      // release a ready super
    Dash,       // a dash the way the character faces
    DashLeft,   // face that way, then dash
    DashRight,
    StepBack,   // one step back towards the own back line, showing the back in the middle
  };
  static constexpr int kWishCount = 12;

  std::vector<Wish> wishes;

  void Add(Wish w) { wishes.push_back(w); }
  bool Empty() const { return wishes.empty(); }
  void Clear() { wishes.clear(); }  // keeps the room: no allocation from frame to frame
  bool operator==(const CharacterIntent&) const = default;

  static const char* Name(Wish w);
  static std::optional<Wish> FromName(std::string_view name);
};

}  // namespace game
