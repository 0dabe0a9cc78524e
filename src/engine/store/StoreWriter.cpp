#include "engine/store/StoreWriter.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/StoreChecks.h"
#include "engine/store/StoreLayer.h"

namespace engine {
namespace {

// Another program holding the lock, or a moment without memory: a later try may land.
bool PassingTrouble(int rc) { return CheckFromCode(rc) == StoreCheck::Busy; }

// One call inside the open transaction: SQLITE_OK once all of it is written, else the
// error with nothing of the call left behind.
int Apply(StoreLayer& file, const StoreCall& call) {
  int rc = file.Mark();
  if (rc != SQLITE_OK) return rc;
  if (call.deleteAll) {
    rc = file.DeleteAll();
  } else {
    for (const auto& [key, value] : call.values) {
      rc = file.Write(key, value);
      if (rc != SQLITE_DONE) break;
    }
  }
  if (rc != SQLITE_DONE) {
    file.UndoMarked();
    return rc;
  }
  return file.KeepMarked();
}

}  // namespace

StoreWriter::StoreWriter(std::unique_ptr<StoreLayer> file, std::string path, bool ownThread)
    : file_(std::move(file)), path_(std::move(path)), ownThread_(ownThread) {
  if (ownThread_) thread_ = std::thread(&StoreWriter::Run, this);
}

StoreWriter::~StoreWriter() { Finish(); }

void StoreWriter::CommitHere(bool last) {
  std::vector<Report> found;
  CommitPending(last, found);
  std::lock_guard<std::mutex> lock(mutex_);
  for (Report& report : found) reports_.push_back(std::move(report));
  if (!reports_.empty()) hasReports_.store(true, std::memory_order_release);
  allSaved_ = pending_.empty() && !refused_;
}

void StoreWriter::Finish() {
  if (!ownThread_) {
    if (!file_) return;
    CommitHere(true);
    file_.reset();
    return;
  }
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::Queue(StoreCall call) {
  if (!ownThread_) {
    pending_.push_back(std::move(call));
    CommitHere(false);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(call));
  }
  wake_.notify_one();
}

bool StoreWriter::Flush() {
  if (!ownThread_) {
    // a lock met earlier may have gone since
    if (file_) CommitHere(false);
    return allSaved_;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  const uint64_t asked = ++flushesAsked_;
  wake_.notify_one();
  tried_.wait(lock, [&] { return flushesDone_ >= asked; });
  return allSaved_;
}

std::vector<StoreWriter::Report> StoreWriter::TakeReports() {
  std::lock_guard<std::mutex> lock(mutex_);
  hasReports_.store(false, std::memory_order_relaxed);
  return std::exchange(reports_, {});
}

void StoreWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty() || flushesAsked_ != flushesDone_; });
    const bool last = stop_;
    const uint64_t flushes = flushesAsked_;
    for (StoreCall& call : queue_) pending_.push_back(std::move(call));
    queue_.clear();
    lock.unlock();
    // the game's thread queues more meanwhile; they wait for the next pass
    std::vector<Report> found;
    CommitPending(last, found);
    lock.lock();
    for (Report& report : found) reports_.push_back(std::move(report));
    if (!reports_.empty()) hasReports_.store(true, std::memory_order_release);
    allSaved_ = pending_.empty() && !refused_;
    flushesDone_ = flushes;
    tried_.notify_all();
    if (last) break;
  }
  lock.unlock();
  // closing folds the journal back into the file, a sync the game's thread need not wait for
  file_.reset();
}

std::string StoreWriter::Describe(const StoreCall& call) const {
  if (call.deleteAll) return "delete the settings";
  const std::string first = "'" + call.values.front().first + "'";
  return call.values.size() == 1 ? "save " + first : "save " + first + " and the values saved with it";
}

void StoreWriter::CommitPending(bool last, std::vector<Report>& reports) {
  if (refused_) pending_.clear();
  if (pending_.empty()) return;

  int rc = file_->Begin();
  size_t landed = 0;
  while (rc == SQLITE_OK && landed < pending_.size()) {
    rc = Apply(*file_, pending_[landed]);
    if (rc == SQLITE_OK) ++landed;
  }
  std::string error = rc == SQLITE_OK ? "" : file_->Error();
  // the call the file refused, if any: those before it are kept
  const StoreCall* refused = rc == SQLITE_OK ? nullptr : &pending_[landed];
  if (!PassingTrouble(rc)) {
    if (!file_->InTransaction()) {
      // the library gave the whole transaction up: nothing of it landed
      landed = 0;
    } else {
      const int commit = file_->Commit();
      if (commit != SQLITE_OK) {
        error = file_->Error();
        file_->Rollback();
        landed = 0;
        rc = commit;
        refused = &pending_.front();
      }
    }
  }
  if (PassingTrouble(rc)) {
    file_->Rollback();
    // Said once until the calls land: every try meets the same lock.
    if (!lockReported_) {
      reports.push_back({"settings: cannot " + Describe(pending_.front()) + " now (" + error +
                         "); it is kept and tried again with the next change"});
      lockReported_ = true;
    }
    if (last) {
      const size_t lost = pending_.size();
      reports.push_back({"settings: '" + path_ + "' stayed locked; the last " + std::to_string(lost) +
                         (lost == 1 ? " change" : " changes") + " of this session are not saved"});
    }
    return;
  }
  lockReported_ = false;
  if (refused == nullptr) {
    pending_.clear();
    return;
  }
  // Said once: every later call would fail the same way.
  reports.push_back({"settings: cannot " + Describe(*refused) + " (" + error + "); '" + path_ +
                         "' takes no more changes; changes will not be kept after this session",
                     true});
  refused_ = true;
  pending_.clear();
}

}  // namespace engine
