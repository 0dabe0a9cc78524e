#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/store/SqlStatement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another copy of the game finishing a write, short enough not
// to freeze a frame for long when the file is stuck.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

bool PathExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The library reads "file:..." names as URIs; a store path is always a plain file name.
std::string PlainFileName(const std::string& path) {
  if (path.rfind("file:", 0) == 0) return "./" + path;
  return path;
}

bool IsTransient(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

StoreFileOpen Fail(sqlite3* db, StoreFileState state, std::string reason) {
  if (db != nullptr) {
    // Closing the last connection would fold the journal into the file and delete it;
    // a file on its way aside must keep exactly what it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int persist = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  }
  sqlite3_close_v2(db);
  StoreFileOpen result;
  result.state = state;
  result.reason = std::move(reason);
  return result;
}

// An error from a file that existed is the file's fault unless it is only a lock or
// memory; a file that did not exist has nothing to set aside.
StoreFileState Classify(int rc, bool existed) {
  if (!existed || IsTransient(rc)) return StoreFileState::Unavailable;
  return StoreFileState::Damaged;
}

// Runs PRAGMA quick_check; "" when the file is sound, else the first problem reported.
std::string QuickCheck(sqlite3* db, int& rc) {
  SqlStatement check(db, "PRAGMA quick_check");
  if (!check.Ok()) {
    rc = sqlite3_errcode(db);
    return check.Error();
  }
  rc = check.Step();
  if (rc != SQLITE_ROW) return sqlite3_errmsg(db);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
  const std::string first = text ? text : "";
  rc = SQLITE_OK;
  if (first == "ok") return "";
  return "integrity check failed: " + first;
}

enum class SchemaState { Present, Empty, Wrong };

// The table must have the four columns with `key` as the primary key; extra columns from
// a later version are tolerated. A database with no tables at all is a fresh store.
SchemaState CheckSchema(sqlite3* db, std::string& error, int& rc) {
  rc = SQLITE_OK;
  SqlStatement columns(db, "SELECT name, pk FROM pragma_table_info('settings')");
  if (!columns.Ok()) {
    rc = sqlite3_errcode(db);
    error = columns.Error();
    return SchemaState::Wrong;
  }
  std::set<std::string> names;
  bool keyIsPrimary = false;
  int step;
  while ((step = columns.Step()) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.Get(), 0));
    const std::string column = name ? name : "";
    names.insert(column);
    if (column == "key" && sqlite3_column_int(columns.Get(), 1) == 1) keyIsPrimary = true;
  }
  if (step != SQLITE_DONE) {
    rc = step;
    error = sqlite3_errmsg(db);
    return SchemaState::Wrong;
  }
  if (names.empty()) {
    SqlStatement tables(db, "SELECT count(*) FROM sqlite_master");
    if (!tables.Ok() || tables.Step() != SQLITE_ROW) {
      rc = sqlite3_errcode(db);
      error = sqlite3_errmsg(db);
      return SchemaState::Wrong;
    }
    if (sqlite3_column_int(tables.Get(), 0) == 0) return SchemaState::Empty;
    error = "the file holds other data and no settings table";
    return SchemaState::Wrong;
  }
  for (const char* needed : {"key", "kind", "ivalue", "svalue"}) {
    if (names.count(needed) == 0) {
      error = std::string("the settings table has no '") + needed + "' column";
      return SchemaState::Wrong;
    }
  }
  if (!keyIsPrimary) {
    error = "the settings table is not keyed by 'key'";
    return SchemaState::Wrong;
  }
  return SchemaState::Present;
}

// Returns the value the pragma reports (journal_mode answers with the mode it ended in).
std::string RunPragma(sqlite3* db, const char* sql) {
  SqlStatement pragma(db, sql);
  if (!pragma.Ok() || pragma.Step() != SQLITE_ROW) return "";
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(pragma.Get(), 0));
  return text ? text : "";
}

}  // namespace

bool CreateSettingsSchema(sqlite3* db, std::string& error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db,
                              "CREATE TABLE IF NOT EXISTS settings("
                              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                              "ivalue INTEGER, svalue TEXT);"
                              "PRAGMA user_version = 1;",
                              nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }
  return true;
}

StoreFileOpen OpenStoreFile(const std::string& path) {
  if (path.empty()) return Fail(nullptr, StoreFileState::Unavailable, "no file name given");
  const bool existed = PathExists(path);
  if (!existed) {
    // A first run may come before anything made the data folder.
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
  }

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(PlainFileName(path).c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Fail(db, Classify(rc, existed), std::move(reason));
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  std::string problem = QuickCheck(db, rc);
  if (!problem.empty()) {
    return Fail(db, rc == SQLITE_OK ? StoreFileState::Damaged : Classify(rc, existed),
                std::move(problem));
  }

  const SchemaState schema = CheckSchema(db, problem, rc);
  if (schema == SchemaState::Wrong) {
    return Fail(db, rc == SQLITE_OK ? StoreFileState::Damaged : Classify(rc, existed),
                std::move(problem));
  }

  // Every write is its own transaction; with the write-ahead journal and full syncs it
  // is on disk when the call returns. A read-only file refuses the switch, which is fine:
  // it can still be read, and each write reports its own failure.
  RunPragma(db, "PRAGMA journal_mode=WAL");
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);

  if (schema == SchemaState::Empty && !CreateSettingsSchema(db, problem)) {
    return Fail(db, StoreFileState::Unavailable, "cannot create the settings table: " + problem);
  }

  StoreFileOpen result;
  result.db = db;
  result.state = StoreFileState::Ready;
  return result;
}

std::string SetAsideStoreFile(const std::string& path, std::time_t now, std::string& error) {
  const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(now));
  std::string target = base;
  for (int n = 2; PathExists(target) || PathExists(target + "-wal"); ++n) {
    if (n > 1000) {
      error = "too many set-aside copies named " + base;
      return "";
    }
    target = base + "-" + std::to_string(n);
  }

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  // A journal left next to the old file belongs to it: keep the pair together, and keep
  // it from being replayed into the new empty store.
  for (const char* suffix : kJournalSuffixes) {
    if (PathExists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

}  // namespace engine
