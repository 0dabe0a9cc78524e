#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/MusicTune.h"

namespace engine {

// The loudest sample of a whole play of the score, found a block at a time with no buffer
// of the tune; nothing when `stop` is raised on the way.
std::optional<float> MeasureLoudest(const MusicScore& score, const std::atomic<bool>& stop);

// Measures tunes on one background thread, one after another in the order they come. The
// thread starts with the first tune, so a program that never plays music never has it.
class MusicScanner {
 public:
  MusicScanner() = default;
  ~MusicScanner();  // a measurement under way stops within a block; the thread is joined
  MusicScanner(const MusicScanner&) = delete;
  MusicScanner& operator=(const MusicScanner&) = delete;

  // A tune nobody holds any more by the time its turn comes is skipped.
  void Add(const std::shared_ptr<MusicTune>& tune);
  int Added() const { return added_; }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<MusicTune>> queue_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  int added_ = 0;
};

}  // namespace engine
