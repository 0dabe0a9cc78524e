/*
 * Makes a shared tune into 16-bit stereo a block at a time: the sequencer mixes floats into
 * block_, and each is scaled and quantised into the caller's buffer.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr long kBlockFrames = 1024;
}  // namespace

MusicPlayer::MusicPlayer(std::shared_ptr<const MusicTune> tune, bool again)
    : tune_(std::move(tune)), sequencer_(tune_->Score(), again), block_(2 * kBlockFrames) {}

void MusicPlayer::Fill(int16_t* stereo, long frames) {
  // Negative means not known yet; once set, the scale stays for the player's life.
  if (scale_ < 0) {
    if (const std::optional<float> loudest = tune_->Loudest()) scale_ = PeakScale(*loudest, tune_->Score().peak);
  }
  if (scale_ < 0) {
    std::fill(stereo, stereo + 2 * frames, int16_t{0});
    return;
  }
  // block_ holds 1024 frames, so a request for 2500 is made as 1024, 1024 and 452.
  while (frames > 0) {
    const long n = std::min(frames, kBlockFrames);
    sequencer_.Render(block_.data(), n);
    for (long i = 0; i < 2 * n; ++i) stereo[i] = ScaledSample(block_[static_cast<size_t>(i)], scale_);
    stereo += 2 * n;
    frames -= n;
  }
  if (sequencer_.Ended()) ended_.store(true, std::memory_order_release);
}

}  // namespace engine
