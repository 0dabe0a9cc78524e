/*
 * Keeps settings in a map that answers reads and passes changes to a writer that owns the database
 * connection. Open classifies the file and ends with a writable store, a read-only one or one in
 * memory. A setter changes the map first and then queues the same values through Send, so the
 * change holds for the session even when the file refuses it. The writer's reports are collected
 * by PassOnWriterNews at the start of later calls, which is also where a failed write turns the
 * store read-only.
 */
#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <iostream>
#include <utility>

#include "engine/store/StoreFile.h"
#include "engine/store/StoreLayer.h"
#include "engine/store/StoreWriter.h"

namespace engine {
namespace {

// Only a label for Path(): a store in memory opens no database.
constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kNotKept = "; changes will not be kept after this session";

std::string Quoted(const std::string& key) { return "'" + key + "'"; }

// The kind comes from a row in the file, so it can be a number this code does not know.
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

StoredValue FromValue(const SettingsStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return StoredValue::Int(*i);
  return StoredValue::Text(std::get<std::string>(value));
}

}  // namespace

SettingsStore::SettingsStore(std::string path, bool inMemory, LogFn log)
    : path_(std::move(path)), inMemory_(inMemory), log_(std::move(log)) {}

// Finish comes first, because the last writes may still produce reports; collecting them earlier
// would lose those lines.
SettingsStore::~SettingsStore() {
  if (!writer_) return;
  writer_->Finish();
  PassOnWriterNews();
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory(LogFn log) {
  return std::unique_ptr<SettingsStore>(new SettingsStore(kMemoryPath, true, std::move(log)));
}

// Reading has to be over before the connection moves to the writer. A read that stops early keeps
// the rows it got, and the store is used with them.
std::unique_ptr<SettingsStore> SettingsStore::OnFile(const std::string& path, std::unique_ptr<StoreLayer> file,
                                                     bool writable, LogFn log) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(path, false, std::move(log)));
  if (file->ReadAll(store->values_) != SQLITE_DONE) {
    store->Log("settings: cannot read every setting in " + Quoted(path) + " (" + file->Error() +
               "); the ones missing read as their defaults");
  }
  // A read-only file has nothing more to give: its connection closes here.
  if (writable) store->writer_ = std::make_unique<StoreWriter>(std::move(file), path);
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, LogFn log) {
  // Both helpers move `log` away, so a path through Open may call just one of them, once. Later
  // lines go through store->Log.
  auto onFile = [&](sqlite3* db, bool writable) {
    return OnFile(path, std::make_unique<StoreLayer>(db), writable, std::move(log));
  };
  auto inMemory = [&](const std::string& line) {
    auto store = OpenInMemory(std::move(log));
    store->Log(line + "; settings will not be saved this session");
    return store;
  };
  const std::string where = Quoted(path);

  StoreFileOpen first = OpenStoreFile(path);
  switch (first.state) {
    case StoreFileState::Ready:
      return onFile(first.db, true);
    case StoreFileState::ReadOnly: {
      auto store = onFile(first.db, false);
      store->readOnly_ = true;
      store->Log("settings: " + where + " " + first.reason + "; using its settings as they are" + kNotKept);
      return store;
    }
    case StoreFileState::Unreadable:
      return inMemory("settings: cannot read " + where + " (" + first.reason +
                      "); the file is left as it is");
    case StoreFileState::Unavailable:
      return inMemory("settings: cannot use " + where + " (" + first.reason + ")");
    // The only state that goes on below, where the file is moved aside and a new one opened in its
    // place.
    case StoreFileState::Damaged:
      break;
  }

  std::string moveError;
  const std::string aside = SetAsideStoreFile(path, std::time(nullptr), moveError);
  if (aside.empty()) {
    return inMemory("settings: " + where + " is damaged (" + first.reason +
                    ") and could not be moved aside (" + moveError + ")");
  }
  // Tried once only: anything but Ready gives a store in memory, so a place that keeps producing
  // bad files cannot cause a loop.
  StoreFileOpen fresh = OpenStoreFile(path);
  if (fresh.state != StoreFileState::Ready) {
    // The result may still carry an open connection, which nothing else would close; on null the
    // call does nothing.
    sqlite3_close_v2(fresh.db);
    return inMemory("settings: " + where + " was damaged (" + first.reason + "), moved to " +
                    Quoted(aside) + ", and no new store could be created (" + fresh.reason + ")");
  }
  auto store = onFile(fresh.db, true);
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

// Const because reads call it too, which is why readOnly_ is mutable. The flag is set before the
// line is logged.
void SettingsStore::PassOnWriterNews() const {
  if (!writer_ || !writer_->HasReports()) return;
  for (const StoreWriter::Report& report : writer_->TakeReports()) {
    if (report.stopsSaving) readOnly_ = true;
    Log(report.line);
  }
}

// The pointer refers into values_ and is good only until that key is replaced or the map cleared.
// Null means the key is absent.
const StoredValue* SettingsStore::Find(const std::string& key) const {
  PassOnWriterNews();
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// The row's kind and the value beside it are checked separately, since a file can hold a row
// marked as an int with no integer in it. A stored 3000000000 is above INT_MAX (2147483647), so it
// gives the default instead of a wrapped number. The stored value is left as it is.
int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  const StoredValue* value = Find(key);
  if (value == nullptr) return defaultValue;
  if (value->kind != kInt) {
    Log("settings: " + Quoted(key) + " holds " + KindName(value->kind) + ", not an int; using the default");
    return defaultValue;
  }
  if (!value->isInt) {
    Log("settings: " + Quoted(key) + " holds no whole number; using the default");
    return defaultValue;
  }
  if (value->intValue < INT_MIN || value->intValue > INT_MAX) {
    Log("settings: " + Quoted(key) + " holds " + std::to_string(value->intValue) +
        ", out of range; using the default");
    return defaultValue;
  }
  return static_cast<int>(value->intValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const StoredValue* value = Find(key);
  if (value == nullptr) return defaultValue;
  if (value->kind != kString) {
    Log("settings: " + Quoted(key) + " holds " + KindName(value->kind) + ", not a string; using the default");
    return defaultValue;
  }
  if (!value->isText) {
    Log("settings: " + Quoted(key) + " holds no text; using the default");
    return defaultValue;
  }
  return value->text;
}

bool SettingsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

// A row of kind 5, say, gives kAbsent here although HasKey says true for it.
int SettingsStore::KindOf(const std::string& key) const {
  const StoredValue* value = Find(key);
  if (value == nullptr) return kAbsent;
  return value->kind == kInt || value->kind == kString ? static_cast<int>(value->kind) : kAbsent;
}

bool SettingsStore::ReadOnly() const {
  PassOnWriterNews();
  return readOnly_;
}

// News is collected before the test, so a failure already reported stops this call from being
// queued. A refused call is dropped, not kept for later.
bool SettingsStore::Send(StoreCall call) {
  PassOnWriterNews();
  if (!writer_ || readOnly_) return false;
  writer_->Queue(std::move(call));
  return true;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
  StoreCall call;
  call.values.emplace_back(key, StoredValue::Int(value));
  // Copied into the map before the call is moved away; memory and file get the same StoredValue.
  values_[key] = call.values.back().second;
  return Send(std::move(call));
}

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
  StoreCall call;
  call.values.emplace_back(key, StoredValue::Text(value));
  values_[key] = call.values.back().second;
  return Send(std::move(call));
}

// The whole list travels as one StoreCall. If a key appears twice, the later value wins in memory.
bool SettingsStore::SetValues(const std::vector<std::pair<std::string, Value>>& values) {
  StoreCall call;
  for (const auto& [key, value] : values) {
    call.values.emplace_back(key, FromValue(value));
    values_[key] = call.values.back().second;
  }
  // Nothing to queue, so the answer is whether a change would have been accepted.
  if (call.values.empty()) {
    PassOnWriterNews();
    return writer_ && !readOnly_;
  }
  return Send(std::move(call));
}

bool SettingsStore::DeleteAll() {
  values_.clear();
  StoreCall call;
  call.deleteAll = true;
  return Send(std::move(call));
}

bool SettingsStore::Flush() {
  if (!writer_) return false;
  const bool saved = writer_->Flush();
  // Has to run before readOnly_ is read below, as a report from this very flush may set it.
  PassOnWriterNews();
  return saved && !readOnly_;
}

const std::string& SettingsStore::Path() const { return path_; }

}  // namespace engine
