#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <iostream>
#include <utility>

#include "engine/store/StoreChecks.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreLayer.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kNotKept = "; changes will not be kept after this session";

// Ends a layer's lookup however the call leaves.
class EndFindOnExit {
 public:
  explicit EndFindOnExit(StoreLayer* layer) : layer_(layer) {}
  ~EndFindOnExit() {
    if (layer_) layer_->EndFind();
  }
  EndFindOnExit(const EndFindOnExit&) = delete;
  EndFindOnExit& operator=(const EndFindOnExit&) = delete;

 private:
  StoreLayer* layer_;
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

// Another program holding the lock, or a moment without memory: the next write may land.
bool PassingTrouble(int rc) { return CheckFromCode(rc) == StoreCheck::Busy; }

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<StoreLayer> file, std::string path, bool inMemory,
                             LogFn log)
    : file_(std::move(file)), path_(std::move(path)), inMemory_(inMemory), log_(std::move(log)) {}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::MemoryStore(LogFn log) {
  return std::unique_ptr<SettingsStore>(
      new SettingsStore(StoreLayer::InMemory(), kMemoryPath, true, std::move(log)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory(LogFn log) {
  auto store = MemoryStore(std::move(log));
  if (!store->file_->Ok()) store->Log("settings: cannot create an in-memory store");
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, LogFn log) {
  auto onFile = [&](sqlite3* db) {
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(std::make_unique<StoreLayer>(db), path, false, std::move(log)));
  };
  auto inMemory = [&](const std::string& line) {
    auto store = MemoryStore(std::move(log));
    store->Log(line + "; settings will not be saved this session");
    return store;
  };
  const std::string where = Quoted(path);

  StoreFileOpen first = OpenStoreFile(path);
  switch (first.state) {
    case StoreFileState::Ready:
      return onFile(first.db);
    case StoreFileState::ReadOnly: {
      auto store = onFile(first.db);
      store->StopSaving("settings: " + where + " " + first.reason +
                        "; using its settings as they are" + kNotKept);
      return store;
    }
    case StoreFileState::Unreadable:
      return inMemory("settings: cannot read " + where + " (" + first.reason +
                      "); the file is left as it is");
    case StoreFileState::Unavailable:
      return inMemory("settings: cannot use " + where + " (" + first.reason + ")");
    case StoreFileState::Damaged:
      break;
  }

  std::string moveError;
  const std::string aside = SetAsideStoreFile(path, std::time(nullptr), moveError);
  if (aside.empty()) {
    return inMemory("settings: " + where + " is damaged (" + first.reason +
                    ") and could not be moved aside (" + moveError + ")");
  }
  StoreFileOpen fresh = OpenStoreFile(path);
  if (fresh.state != StoreFileState::Ready) {
    sqlite3_close_v2(fresh.db);
    return inMemory("settings: " + where + " was damaged (" + first.reason + "), moved to " +
                    Quoted(aside) + ", and no new store could be created (" + fresh.reason + ")");
  }
  auto store = onFile(fresh.db);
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

void SettingsStore::StopSaving(const std::string& line) {
  readOnly_ = true;
  changes_ = StoreLayer::InMemory();
  Log(line);
}

StoreLayer* SettingsStore::Find(const std::string& key) const {
  for (StoreLayer* layer : {changes_.get(), fileCleared_ ? nullptr : file_.get()}) {
    if (layer == nullptr) continue;
    const int rc = layer->Find(key);
    if (rc == SQLITE_ROW) return layer;
    layer->EndFind();
    if (rc != SQLITE_DONE) {
      Log("settings: cannot read " + Quoted(key) + " (" + layer->Error() + ")");
    }
  }
  return nullptr;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  StoreLayer* layer = Find(key);
  if (layer == nullptr) return defaultValue;
  EndFindOnExit end(layer);
  sqlite3_stmt* row = layer->Row();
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
  StoreLayer* layer = Find(key);
  if (layer == nullptr) return defaultValue;
  EndFindOnExit end(layer);
  sqlite3_stmt* row = layer->Row();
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
  StoreLayer* layer = Find(key);
  EndFindOnExit end(layer);
  return layer != nullptr;
}

int SettingsStore::KindOf(const std::string& key) const {
  StoreLayer* layer = Find(key);
  if (layer == nullptr) return kAbsent;
  EndFindOnExit end(layer);
  const long long kind = sqlite3_column_int64(layer->Row(), 0);
  return kind == kInt || kind == kString ? static_cast<int>(kind) : kAbsent;
}

bool SettingsStore::Write(const std::string& key, int kind, const int* intValue,
                          const std::string* text) {
  if (!readOnly_) {
    const int rc = file_->Write(key, kind, intValue, text);
    if (rc == SQLITE_DONE) return !inMemory_;
    const std::string line = "settings: cannot save " + Quoted(key) + " (" + file_->Error() + ")";
    if (inMemory_ || PassingTrouble(rc)) {
      Log(line);
      return false;
    }
    // Said once: every later write would fail the same way.
    StopSaving(line + "; " + Quoted(path_) + " takes no more changes" + kNotKept);
  }
  if (changes_->Write(key, kind, intValue, text) != SQLITE_DONE) {
    Log("settings: cannot keep " + Quoted(key) + " even for this session (" + changes_->Error() +
        ")");
  }
  return false;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
  return Write(key, kInt, &value, nullptr);
}

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
  return Write(key, kString, nullptr, &value);
}

bool SettingsStore::SetValues(const std::vector<std::pair<std::string, Value>>& values) {
  auto writeTo = [](StoreLayer& layer, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return layer.Write(key, kInt, i, nullptr);
    return layer.Write(key, kString, nullptr, &std::get<std::string>(value));
  };
  if (values.empty()) return true;
  if (readOnly_ || inMemory_) {
    for (const auto& [key, value] : values) Write(key, value.index() == 0 ? kInt : kString, std::get_if<int>(&value),
                                                  std::get_if<std::string>(&value));
    return false;
  }
  int rc = file_->Begin();
  for (const auto& [key, value] : values) {
    if (rc != SQLITE_OK) break;
    rc = writeTo(*file_, key, value);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = file_->Commit();
  if (rc == SQLITE_OK) return true;
  const std::string line = "settings: cannot save " + Quoted(values.front().first) + " and the values saved with it (" +
                           file_->Error() + ")";
  file_->Rollback();
  if (PassingTrouble(rc)) {
    Log(line);
    return false;
  }
  // none of them reached the file: the session keeps them all, as it would one refused write
  StopSaving(line + "; " + Quoted(path_) + " takes no more changes" + kNotKept);
  for (const auto& [key, value] : values)
    if (writeTo(*changes_, key, value) != SQLITE_DONE)
      Log("settings: cannot keep " + Quoted(key) + " even for this session (" + changes_->Error() + ")");
  return false;
}

bool SettingsStore::DeleteAll() {
  if (!readOnly_) {
    const int rc = file_->DeleteAll();
    if (rc == SQLITE_DONE) return !inMemory_;
    const std::string line = "settings: cannot delete the settings (" + file_->Error() + ")";
    if (inMemory_ || PassingTrouble(rc)) {
      Log(line);
      return false;
    }
    StopSaving(line + "; " + Quoted(path_) + " takes no more changes" + kNotKept);
  }
  if (changes_->DeleteAll() != SQLITE_DONE) {
    Log("settings: cannot delete the settings even for this session (" + changes_->Error() + ")");
  }
  fileCleared_ = true;
  return false;
}

const std::string& SettingsStore::Path() const { return path_; }

}  // namespace engine
