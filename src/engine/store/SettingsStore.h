#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class StoreLayer;

using LogFn = std::function<void(const std::string&)>;

// Persistent key-value store of ints and strings for a program's settings and progress.
// A key holds one value of one kind; writing the other kind replaces it. A write
// that answers true is on disk when the call returns. Problems are logged (one line each)
// and never thrown: reads fall back to the caller's default.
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

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key, int defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  // True when the change is in the file for the next session. False from a store in
  // memory or a read-only one (the change still holds for this session) and when the
  // change was dropped (the file is locked by another program; logged).
  bool SetInt(const std::string& key, int value);
  bool SetString(const std::string& key, const std::string& value);
  // Values that only make sense together (a set's counts and the score it clears): all of
  // them reach the file in one transaction or none does; the session keeps them either
  // way, as it keeps a single refused write. Answers as SetInt does.
  using Value = std::variant<int, std::string>;
  bool SetValues(const std::vector<std::pair<std::string, Value>>& values);
  // The only removal: every key goes. Answers as SetInt does.
  bool DeleteAll();
  bool HasKey(const std::string& key) const;
  // What the key holds: kAbsent (also for a row of unknown kind), kInt or kString.
  int KindOf(const std::string& key) const;
  // The file in use, or ":memory:" for a store that is not saved.
  const std::string& Path() const;
  bool InMemory() const { return inMemory_; }
  // True when the file is read but takes no changes, from the start or since a write
  // failed: nothing changed from now on outlives this session.
  bool ReadOnly() const { return readOnly_; }

  static constexpr int kAbsent = 0;
  static constexpr int kInt = 1;
  static constexpr int kString = 2;

 private:
  SettingsStore(std::unique_ptr<StoreLayer> file, std::string path, bool inMemory, LogFn log);
  static std::unique_ptr<SettingsStore> MemoryStore(LogFn log);

  // The layer that holds `key`, with its row ready (EndFind it when done); null when the
  // key is absent or cannot be read (that is logged).
  StoreLayer* Find(const std::string& key) const;
  bool Write(const std::string& key, int kind, const int* intValue, const std::string* text);
  // From now on changes go to memory only; `line` says so, once.
  void StopSaving(const std::string& line);
  void Log(const std::string& line) const;

  std::unique_ptr<StoreLayer> file_;
  // This session's changes once the file takes none; they hide the file's values.
  std::unique_ptr<StoreLayer> changes_;
  // After DeleteAll on a read-only store nothing of the file is seen any more.
  bool fileCleared_ = false;
  std::string path_;
  bool inMemory_ = false;
  bool readOnly_ = false;
  LogFn log_;
};

}  // namespace engine
