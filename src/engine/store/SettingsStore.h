#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/store/StoredValue.h"

namespace engine {

class StoreLayer;
class StoreWriter;

using LogFn = std::function<void(const std::string&)>;

// Persistent key-value store of ints and strings for a program's settings and progress.
// A key holds one value of one kind; writing the other kind replaces it. Every value is
// read from the file once, at open, and kept in memory: reads never wait for the disk, and
// a change is seen by the next read at once. Changes reach the file on a writer thread, in
// the order they were made, each call whole; Flush() or the destructor waits until they
// are all there.
// Problems are logged (one line each) and never thrown: reads fall back to the caller's
// default. `log` runs on the store's own thread only: what the writer finds is logged by
// the next call made on the store (or by Flush or the destructor).
// A store whose file takes no writes is read-only: its values are read from the file and
// this session's changes are kept in memory, so they hold until the program ends.
// Not thread-safe: use it from one thread.
class SettingsStore {
 public:
  // Opens (or creates) the store file. A file that is not a sound settings database is
  // renamed to "<path>.corrupt-<unix time>" and replaced by an empty store; a sound one
  // that takes no writes is opened read-only; a file that may not be read is left alone
  // and, like a place where no file can be used at all, gives a store in memory for this
  // session. Each of these logs exactly one line. A null `log` writes to stderr.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, LogFn log);
  static std::unique_ptr<SettingsStore> OpenInMemory(LogFn log = nullptr);

  // Waits for every change to reach the file.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key, int defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  // True when the change is accepted for the file: it is queued for the writer, which
  // saves it unless the file fails it. Such a failure is logged once and turns the store
  // read-only; a lock held by another program only delays it. False from a store in
  // memory or a read-only one. Either way the change holds for this session.
  bool SetInt(const std::string& key, int value);
  bool SetString(const std::string& key, const std::string& value);
  // Values that only make sense together (a set's counts and the score it clears): all of
  // them reach the file in one transaction or none does. Answers as SetInt does.
  using Value = std::variant<int, std::string>;
  bool SetValues(const std::vector<std::pair<std::string, Value>>& values);
  // The only removal: every key goes, in one transaction. Answers as SetInt does.
  bool DeleteAll();
  // Waits until the writer has tried every change made so far, and logs what it found.
  // True when they are all in the file; false from a store in memory or a read-only one,
  // and while another program's lock keeps changes out (they are tried again later).
  bool Flush();
  bool HasKey(const std::string& key) const;
  // What the key holds: kAbsent (also for a row of unknown kind), kInt or kString.
  int KindOf(const std::string& key) const;
  // The file in use, or ":memory:" for a store that is not saved.
  const std::string& Path() const;
  bool InMemory() const { return inMemory_; }
  // True when the file is read but takes no changes, from the start or since a write
  // failed: nothing changed from now on outlives this session.
  bool ReadOnly() const;

  static constexpr int kAbsent = 0;
  static constexpr int kInt = 1;
  static constexpr int kString = 2;

 private:
  SettingsStore(std::string path, bool inMemory, LogFn log);
  // A store with the file's values; a writable one hands the connection to its writer.
  static std::unique_ptr<SettingsStore> OnFile(const std::string& path, std::unique_ptr<StoreLayer> file,
                                               bool writable, LogFn log);

  const StoredValue* Find(const std::string& key) const;
  // Queues the call when the file takes changes; answers as SetInt does.
  bool Send(StoreCall call);
  // Logs what the writer found since the last call; a refused write makes the store
  // read-only. Every call starts with it, reads too.
  void PassOnWriterNews() const;
  void Log(const std::string& line) const;

  std::unordered_map<std::string, StoredValue> values_;
  // Null for a store in memory and one read-only from the start.
  std::unique_ptr<StoreWriter> writer_;
  std::string path_;
  bool inMemory_ = false;
  mutable bool readOnly_ = false;
  LogFn log_;
};

}  // namespace engine
