#include "engine/audio/MusicScanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/MusicSequencer.h"

namespace engine {

namespace {
constexpr long kScanFrames = 4096;
}  // namespace

std::optional<float> MeasureLoudest(const MusicScore& score, const std::atomic<bool>& stop) {
  MusicSequencer sequencer(score, false);
  std::vector<float> block(2 * kScanFrames);
  float loudest = 0;
  for (long done = 0; done < score.frames; done += kScanFrames) {
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
    const long n = std::min(kScanFrames, score.frames - done);
    sequencer.Render(block.data(), n);
    for (long i = 0; i < 2 * n; ++i) loudest = std::max(loudest, std::abs(block[static_cast<size_t>(i)]));
  }
  return loudest;
}

MusicScanner::~MusicScanner() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void MusicScanner::Add(const std::shared_ptr<MusicTune>& tune) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(tune);
  }
  ++added_;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

void MusicScanner::Run() {
  for (;;) {
    std::shared_ptr<MusicTune> tune;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      tune = queue_.front().lock();
      queue_.pop_front();
    }
    // measured outside the lock: adding the next tune never waits for this one
    if (!tune || tune->Loudest()) continue;
    if (const std::optional<float> loudest = MeasureLoudest(tune->Score(), stop_)) tune->SetLoudest(*loudest);
  }
}

}  // namespace engine
