#pragma once
#include <atomic>
#include <optional>
#include <utility>

#include "engine/audio/MusicScore.h"

namespace engine {

// A tune as the mixer's sources share it: its score, and once it has been played through
// off the main thread, its loudest sample, which sets the scale every player uses.
class MusicTune {
 public:
  explicit MusicTune(MusicScore score) : score_(std::move(score)) {}

  const MusicScore& Score() const { return score_; }
  // Any thread. Nothing until the tune is measured.
  std::optional<float> Loudest() const {
    const float loudest = loudest_.load(std::memory_order_acquire);
    return loudest < 0 ? std::nullopt : std::optional<float>(loudest);
  }
  void SetLoudest(float loudest) { loudest_.store(loudest, std::memory_order_release); }

 private:
  const MusicScore score_;
  std::atomic<float> loudest_{-1};
};

}  // namespace engine
