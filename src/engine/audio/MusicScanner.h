#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/MusicTune.h"
#include "engine/core/Threading.h"

namespace engine {

// The loudest sample of a whole play of the score, found a block at a time with no buffer
// of the tune; nothing when `stop` is raised on the way.
std::optional<float> MeasureLoudest(const MusicScore& score, const std::atomic<bool>& stop);

// Measures tunes on one background thread, one after another in the order they come. The
// thread starts with the first tune, so a program that never plays music never has it.
// Without a thread of its own the scanner measures a few blocks at each Pump, on the
// caller's thread, so that no frame pays for a whole tune.
class MusicScanner {
 public:
  explicit MusicScanner(bool ownThread = kThreadsAvailable) : ownThread_(ownThread) {}
  ~MusicScanner();  // a measurement under way stops within a block; the thread is joined
  MusicScanner(const MusicScanner&) = delete;
  MusicScanner& operator=(const MusicScanner&) = delete;

  // A tune nobody holds any more by the time its turn comes is skipped.
  void Add(const std::shared_ptr<MusicTune>& tune);
  int Added() const { return added_; }
  // Without a thread: measures up to `blocks` blocks of the tune in hand. Does nothing otherwise.
  void Pump(int blocks);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<MusicTune>> queue_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  int added_ = 0;
  const bool ownThread_;
  // the tune Pump is measuring, and how far it got
  std::shared_ptr<MusicTune> current_;
  std::unique_ptr<MusicSequencer> sequencer_;
  long measured_ = 0;
  float loudest_ = 0;
};

}  // namespace engine
