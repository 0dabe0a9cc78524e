#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Threading.h"
#include "engine/store/StoredValue.h"

namespace engine {

class StoreLayer;

// Commits the store's changes to its file on a thread of its own, so that the game's thread
// never waits for the disk's sync. Calls reach the file in the order they were queued, each
// one whole: the calls found queued together share one transaction, with a mark around each
// so that one the file refuses leaves nothing behind. Once a call is refused (the disk is
// full, the table takes no rows) nothing more is written. A lock held by another program
// keeps the calls queued for the next try, which the next call, Flush or the end starts.
// The writer never logs: what it finds waits in TakeReports for the store's own thread.
// Without a thread of its own each call is committed inside Queue, on the caller's thread.
class StoreWriter {
 public:
  struct Report {
    std::string line;
    bool stopsSaving = false;  // the file takes no more changes
  };

  // Takes the connection; `path` names the file in the lines it reports.
  StoreWriter(std::unique_ptr<StoreLayer> file, std::string path, bool ownThread = kThreadsAvailable);
  // Finishes first.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void Queue(StoreCall call);
  // Tries every queued call once more and stops the thread; its reports stay to be taken.
  // Nothing may be queued after it.
  void Finish();
  // Waits until every call queued so far has been tried; true when all of them are in the
  // file.
  bool Flush();
  // Cheap enough to ask on every read.
  bool HasReports() const { return hasReports_.load(std::memory_order_acquire); }
  std::vector<Report> TakeReports();

 private:
  void Run();
  // On the writer's thread only, like everything below the mutex's fields.
  void CommitPending(bool last, std::vector<Report>& reports);
  std::string Describe(const StoreCall& call) const;
  // Without the thread: commits what is pending and keeps what it finds for TakeReports.
  void CommitHere(bool last);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable tried_;
  std::deque<StoreCall> queue_;
  uint64_t flushesAsked_ = 0;
  uint64_t flushesDone_ = 0;
  bool allSaved_ = true;
  bool stop_ = false;
  std::vector<Report> reports_;
  std::atomic<bool> hasReports_{false};

  std::unique_ptr<StoreLayer> file_;
  std::string path_;
  std::deque<StoreCall> pending_;  // taken from the queue, not yet in the file
  bool refused_ = false;
  bool lockReported_ = false;
  bool ownThread_;
  std::thread thread_;
};

}  // namespace engine
