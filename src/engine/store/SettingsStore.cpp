#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <iostream>
#include <utility>

#include "engine/store/StoreFile.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";

// Resets a cached statement however the call leaves.
class ResetOnExit {
 public:
  explicit ResetOnExit(SqlStatement& statement) : statement_(statement) {}
  ~ResetOnExit() { statement_.Reset(); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  SqlStatement& statement_;
};

std::string Quoted(const std::string& key) { return "'" + key + "'"; }

const char* KindName(long long kind) {
  switch (kind) {
    case SettingsStore::kInt:
      return "an int";
    case SettingsStore::kString:
      return "a string";
    default:
      return "a value of unknown kind";
  }
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, std::string path, bool inMemory, LogFn log)
    : db_(db), path_(std::move(path)), inMemory_(inMemory), log_(std::move(log)) {
  find_ = SqlStatement(db_, "SELECT kind, ivalue, svalue FROM settings WHERE key = ?1");
  write_ = SqlStatement(db_,
                        "INSERT OR REPLACE INTO settings(key, kind, ivalue, svalue) "
                        "VALUES(?1, ?2, ?3, ?4)");
  deleteAll_ = SqlStatement(db_, "DELETE FROM settings");
}

SettingsStore::~SettingsStore() {
  // Statements must be finalized before the connection can close.
  find_ = SqlStatement();
  write_ = SqlStatement();
  deleteAll_ = SqlStatement();
  sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsStore> SettingsStore::MemoryStore(LogFn log) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(kMemoryPath, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      !CreateSettingsSchema(db, error)) {
    // Out of memory at start-up: the store still exists; every call reports and falls back.
    sqlite3_close_v2(db);
    db = nullptr;
  }
  return std::unique_ptr<SettingsStore>(new SettingsStore(db, kMemoryPath, true, std::move(log)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory(LogFn log) {
  auto store = MemoryStore(std::move(log));
  if (store->db_ == nullptr) store->Log("settings: cannot create an in-memory store");
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, LogFn log) {
  StoreFileOpen first = OpenStoreFile(path);
  if (first.state == StoreFileState::Ready) {
    return std::unique_ptr<SettingsStore>(new SettingsStore(first.db, path, false, std::move(log)));
  }

  auto inMemory = [&](const std::string& line) {
    auto store = MemoryStore(std::move(log));
    store->Log(line + "; settings will not be saved this session");
    return store;
  };
  const std::string where = Quoted(path);

  if (first.state == StoreFileState::Unavailable) {
    return inMemory("settings: cannot use " + where + " (" + first.reason + ")");
  }

  std::string moveError;
  const std::string aside = SetAsideStoreFile(path, std::time(nullptr), moveError);
  if (aside.empty()) {
    return inMemory("settings: " + where + " is damaged (" + first.reason +
                    ") and could not be moved aside (" + moveError + ")");
  }
  StoreFileOpen fresh = OpenStoreFile(path);
  if (fresh.state != StoreFileState::Ready) {
    return inMemory("settings: " + where + " was damaged (" + first.reason + "), moved to " +
                    Quoted(aside) + ", and no new store could be created (" + fresh.reason + ")");
  }
  auto store =
      std::unique_ptr<SettingsStore>(new SettingsStore(fresh.db, path, false, std::move(log)));
  store->Log("settings: " + where + " was damaged (" + first.reason + "); moved it to " +
             Quoted(aside) + " and started with empty settings");
  return store;
}

void SettingsStore::Log(const std::string& line) const {
  if (log_) {
    log_(line);
  } else {
    std::cerr << line << '\n';
  }
}

bool SettingsStore::Find(const std::string& key) const {
  if (!find_.Ok()) {
    Log("settings: cannot read " + Quoted(key) + " (" + find_.Error() + ")");
    return false;
  }
  find_.BindText(1, key);
  const int rc = find_.Step();
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    Log("settings: cannot read " + Quoted(key) + " (" + sqlite3_errmsg(db_) + ")");
  }
  return false;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  ResetOnExit reset(find_);
  if (!Find(key)) return defaultValue;
  sqlite3_stmt* row = find_.Get();
  const long long kind = sqlite3_column_int64(row, 0);
  if (kind != kInt) {
    Log("settings: " + Quoted(key) + " holds " + KindName(kind) +
        ", not an int; using the default");
    return defaultValue;
  }
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
    Log("settings: " + Quoted(key) + " holds no whole number; using the default");
    return defaultValue;
  }
  const long long value = sqlite3_column_int64(row, 1);
  if (value < INT_MIN || value > INT_MAX) {
    Log("settings: " + Quoted(key) + " holds " + std::to_string(value) +
        ", out of range; using the default");
    return defaultValue;
  }
  return static_cast<int>(value);
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  ResetOnExit reset(find_);
  if (!Find(key)) return defaultValue;
  sqlite3_stmt* row = find_.Get();
  const long long kind = sqlite3_column_int64(row, 0);
  if (kind != kString) {
    Log("settings: " + Quoted(key) + " holds " + KindName(kind) +
        ", not a string; using the default");
    return defaultValue;
  }
  if (sqlite3_column_type(row, 2) != SQLITE_TEXT) {
    Log("settings: " + Quoted(key) + " holds no text; using the default");
    return defaultValue;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
  const int bytes = sqlite3_column_bytes(row, 2);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

bool SettingsStore::HasKey(const std::string& key) const {
  ResetOnExit reset(find_);
  return Find(key);
}

int SettingsStore::KindOf(const std::string& key) const {
  ResetOnExit reset(find_);
  if (!Find(key)) return kAbsent;
  const long long kind = sqlite3_column_int64(find_.Get(), 0);
  return kind == kInt || kind == kString ? static_cast<int>(kind) : kAbsent;
}

void SettingsStore::Write(const std::string& key, int kind, const int* intValue,
                          const std::string* text) {
  if (!write_.Ok()) {
    Log("settings: cannot save " + Quoted(key) + " (" + write_.Error() + ")");
    return;
  }
  ResetOnExit reset(write_);
  write_.BindText(1, key);
  write_.BindInt64(2, kind);
  if (intValue) {
    write_.BindInt64(3, *intValue);
  } else {
    write_.BindNull(3);
  }
  int rc = text ? write_.BindText(4, *text) : write_.BindNull(4);
  if (rc == SQLITE_OK) rc = write_.Step();
  if (rc != SQLITE_DONE) {
    Log("settings: cannot save " + Quoted(key) + " (" + sqlite3_errmsg(db_) + ")");
  }
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, kInt, &value, nullptr); }

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Write(key, kString, nullptr, &value);
}

void SettingsStore::DeleteAll() {
  if (!deleteAll_.Ok()) {
    Log("settings: cannot delete the settings (" + deleteAll_.Error() + ")");
    return;
  }
  ResetOnExit reset(deleteAll_);
  if (deleteAll_.Step() != SQLITE_DONE) {
    Log(std::string("settings: cannot delete the settings (") + sqlite3_errmsg(db_) + ")");
  }
}

const std::string& SettingsStore::Path() const { return path_; }

}  // namespace engine
