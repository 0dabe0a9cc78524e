#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/MusicTune.h"

namespace engine {

// What one music source's channel plays: its tune made a block at a time on the mixer's
// thread, scaled and quantised as the whole-tune renderer would. Until the tune is measured
// it gives silence and keeps its place at the start, so the tune begins late, never cut.
class MusicPlayer {
 public:
  MusicPlayer(std::shared_ptr<const MusicTune> tune, bool again);

  // The mixer's thread: the next `frames` frames of 16-bit stereo.
  void Fill(int16_t* stereo, long frames);
  // Any thread: a tune that plays once has played out.
  bool Ended() const { return ended_.load(std::memory_order_acquire); }

 private:
  std::shared_ptr<const MusicTune> tune_;
  MusicSequencer sequencer_;
  double scale_ = -1;
  std::vector<float> block_;
  std::atomic<bool> ended_{false};
};

}  // namespace engine
