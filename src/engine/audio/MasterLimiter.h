#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The channels are mixed into the 16-bit buffer at this share of their level, so a pile of loud
// sounds over a tune still fits in it; the master stage brings the mix back up.
constexpr float kMixHeadroom = 0.5f;

// The last stage of the mix: brings the buffer back up from the headroom and holds every sample
// under the ceiling. It looks ahead a millisecond and a half, so the gain has already eased down
// when a loud sample comes out, then lets the gain back up over about a tenth of a second. Below
// the ceiling it changes nothing but the level. No allocation and no lock: it runs on the
// mixer's thread, on one block after another.
class MasterLimiter {
 public:
  static constexpr int kLookahead = 64;              // frames: how late the mix comes out
  static constexpr float kCeiling = 0.891f;          // of full scale: -1 dBFS
  static constexpr float kMakeUp = 1 / kMixHeadroom;

  explicit MasterLimiter(int rate);

  // 16-bit stereo, in place.
  void Process(int16_t* samples, int frames);
  float Gain() const { return gain_; }  // what the last frame came out at, 1 = untouched

 private:
  float Need(float peak) const { return peak > kCeilingLevel ? kCeilingLevel / peak : 1.0f; }

  static constexpr float kCeilingLevel = kCeiling * 32767.0f;

  float recover_;  // per frame, what is left of the gain's distance below 1
  std::array<float, kLookahead> need_{};     // the gain each frame in the window needs
  std::array<float, kLookahead> held_{};     // the gain wanted for each frame, smoothed next
  std::array<float, 2 * kLookahead> late_{};  // the frames waiting to come out
  int at_ = 0;
  float lowest_ = 1;   // of need_
  float dip_ = 0;     // how far under 1 the gain is wanted, before smoothing
  double heldSum_ = kLookahead;
  float gain_ = 1;
};

}  // namespace engine
