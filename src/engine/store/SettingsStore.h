#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/store/SqlStatement.h"

struct sqlite3;

namespace engine {

using LogFn = std::function<void(const std::string&)>;

// Persistent key-value store of ints and strings for settings, progress and the saved
// match. A key holds one value of one kind; writing the other kind replaces it. Every
// write is on disk when the call returns. Problems are logged (one line each) and never
// thrown: reads fall back to the caller's default, failed writes are dropped.
// Not thread-safe: use it from one thread.
class SettingsStore {
 public:
  // Opens (or creates) the store file. A file that is not a sound settings database is
  // renamed to "<path>.corrupt-<unix time>" and replaced by an empty store; when no file
  // can be used at all the store lives in memory for this session. Either way `log` gets
  // exactly one line. A null `log` writes to stderr.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, LogFn log);
  static std::unique_ptr<SettingsStore> OpenInMemory(LogFn log = nullptr);

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key, int defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  // The only removal: every key goes.
  void DeleteAll();
  bool HasKey(const std::string& key) const;
  // What the key holds: kAbsent (also for a row of unknown kind), kInt or kString.
  int KindOf(const std::string& key) const;
  // The file in use, or ":memory:" for a store that is not saved.
  const std::string& Path() const;
  bool InMemory() const { return inMemory_; }

  static constexpr int kAbsent = 0;
  static constexpr int kInt = 1;
  static constexpr int kString = 2;

 private:
  SettingsStore(sqlite3* db, std::string path, bool inMemory, LogFn log);
  static std::unique_ptr<SettingsStore> MemoryStore(LogFn log);

  // Steps the lookup for `key`; true with a row ready, false when absent or on error
  // (the error is logged).
  bool Find(const std::string& key) const;
  void Write(const std::string& key, int kind, const int* intValue, const std::string* text);
  void Log(const std::string& line) const;

  sqlite3* db_ = nullptr;
  std::string path_;
  bool inMemory_ = false;
  LogFn log_;
  // Cached queries; reads are const but reuse (and reset) the compiled statement.
  mutable SqlStatement find_;
  SqlStatement write_;
  SqlStatement deleteAll_;
};

}  // namespace engine
