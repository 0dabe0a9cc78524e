/*
 * Finds the loudest sample of queued tunes by rendering each once through, without repeating, and
 * stores it in the tune. A background thread does this, sleeping while the queue is empty, or else
 * Pump does it in slices and keeps its place between calls. The queue holds weak pointers, so
 * waiting in it does not keep a tune alive.
 */
#include "engine/audio/MusicScanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/MusicSequencer.h"

namespace engine {

namespace {
constexpr long kScanFrames = 4096;

// Renders the next block of the score (from `done` on) and raises `loudest` to its peak.
void MeasureBlock(const MusicScore& score, MusicSequencer& sequencer, long done, float& loudest) {
  static thread_local std::vector<float> block(2 * kScanFrames);
  // The last block is cut to the score: 5000 frames give 4096, then 904.
  const long n = std::min(kScanFrames, score.frames - done);
  sequencer.Render(block.data(), n);
  for (long i = 0; i < 2 * n; ++i) loudest = std::max(loudest, std::abs(block[static_cast<size_t>(i)]));
}

}  // namespace

std::optional<float> MeasureLoudest(const MusicScore& score, const std::atomic<bool>& stop) {
  MusicSequencer sequencer(score, false);
  float loudest = 0;
  for (long done = 0; done < score.frames; done += kScanFrames) {
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
    MeasureBlock(score, sequencer, done, loudest);
  }
  return loudest;
}

MusicScanner::~MusicScanner() {
  {
    // Without the lock, the flag could change between the worker's test and its sleep, and the
    // wake-up would be lost.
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
  if (!ownThread_) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

void MusicScanner::Pump(int blocks) {
  if (ownThread_) return;
  while (blocks > 0) {
    if (!current_) {
      if (queue_.empty()) return;
      current_ = queue_.front().lock();
      queue_.pop_front();
      // Tunes that are gone or already measured use up none of the blocks.
      if (!current_ || current_->Loudest()) {
        current_.reset();
        continue;
      }
      // The sequencer points into the score, so current_ must keep the tune alive until the
      // sequencer is reset.
      sequencer_ = std::make_unique<MusicSequencer>(current_->Score(), false);
      measured_ = 0;
      loudest_ = 0;
    }
    const MusicScore& score = current_->Score();
    for (; blocks > 0 && measured_ < score.frames; --blocks, measured_ += kScanFrames)
      MeasureBlock(score, *sequencer_, measured_, loudest_);
    if (measured_ >= score.frames) {
      current_->SetLoudest(loudest_);
      current_.reset();
      sequencer_.reset();
    }
  }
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
    // An interrupted measurement gives no value, so a partial peak is never stored.
    if (const std::optional<float> loudest = MeasureLoudest(tune->Score(), stop_)) tune->SetLoudest(*loudest);
  }
}

}  // namespace engine
