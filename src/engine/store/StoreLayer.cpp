/*
 * Runs the settings table's reads and writes over one SQLite connection and turns each outcome
 * into a result code plus a message kept in error_. The insert and delete statements are compiled
 * once and reused, so each use ends in a reset. A batch goes Begin, then Mark, the writes and
 * KeepMarked or UndoMarked for each call, then Commit or Rollback.
 */
#include "engine/store/StoreLayer.h"

#include <sqlite3.h>

namespace engine {
namespace {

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

// The text is fetched before its byte count, because fetching may convert the value and change the
// count. Passing the length keeps text with embedded zero bytes whole; NULL becomes "".
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

}  // namespace

StoreLayer::StoreLayer(sqlite3* db) : db_(db) {
  write_ = SqlStatement(db_,
                        "INSERT OR REPLACE INTO settings(key, kind, ivalue, svalue) "
                        "VALUES(?1, ?2, ?3, ?4)");
  deleteAll_ = SqlStatement(db_, "DELETE FROM settings");
}

StoreLayer::~StoreLayer() {
  // Statements must be finalized before the connection can close.
  write_ = SqlStatement();
  deleteAll_ = SqlStatement();
  sqlite3_close_v2(db_);
}

// A statement that never compiled supplies its own message, since the connection's may belong to a
// later call. Success codes become SQLITE_ERROR: an unexpected SQLITE_ROW must not pass for
// success.
int StoreLayer::Failed(const SqlStatement& statement, int rc) {
  error_ = statement.Ok() ? sqlite3_errmsg(db_) : statement.Error();
  return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_ERROR : rc;
}

int StoreLayer::ReadAll(std::unordered_map<std::string, StoredValue>& into) {
  // Not kept compiled: the file is read once, at open.
  SqlStatement all(db_, "SELECT key, kind, ivalue, svalue FROM settings");
  if (!all.Ok()) return Failed(all, SQLITE_MISUSE);
  int rc;
  while ((rc = all.Step()) == SQLITE_ROW) {
    sqlite3_stmt* row = all.Get();
    StoredValue value;
    value.kind = sqlite3_column_int64(row, 1);
    value.isInt = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    if (value.isInt) value.intValue = sqlite3_column_int64(row, 2);
    value.isText = sqlite3_column_type(row, 3) == SQLITE_TEXT;
    if (value.isText) value.text = ColumnText(row, 3);
    // Entries already in the map are replaced under the same key, and others stay.
    into[ColumnText(row, 0)] = std::move(value);
  }
  if (rc != SQLITE_DONE) return Failed(all, rc);
  return rc;
}

int StoreLayer::Write(const std::string& key, const StoredValue& value) {
  if (!write_.Ok()) return Failed(write_, SQLITE_MISUSE);
  ResetOnExit reset(write_);
  write_.BindText(1, key);
  write_.BindInt64(2, value.kind);
  if (value.isInt) {
    write_.BindInt64(3, value.intValue);
  } else {
    // Bindings survive sqlite3_reset, so an unused column is set to NULL or it would keep the
    // previous row's value.
    write_.BindNull(3);
  }
  int rc = value.isText ? write_.BindText(4, value.text) : write_.BindNull(4);
  if (rc == SQLITE_OK) rc = write_.Step();
  if (rc != SQLITE_DONE) return Failed(write_, rc);
  if (sqlite3_changes(db_) == 0) {
    // A trigger that ignores the insert lets the statement finish having stored nothing.
    error_ = "the file ignored the change";
    return SQLITE_CONSTRAINT;
  }
  return rc;
}

int StoreLayer::DeleteAll() {
  if (!deleteAll_.Ok()) return Failed(deleteAll_, SQLITE_MISUSE);
  ResetOnExit reset(deleteAll_);
  const int rc = deleteAll_.Step();
  if (rc != SQLITE_DONE) return Failed(deleteAll_, rc);
  return rc;
}

int StoreLayer::Exec(const char* sql) {
  const int rc = db_ ? sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
  if (rc != SQLITE_OK) error_ = db_ ? sqlite3_errmsg(db_) : "no connection";
  return rc;
}

// IMMEDIATE takes the write lock here, so another writer's lock shows up before any call is
// applied.
int StoreLayer::Begin() { return Exec("BEGIN IMMEDIATE"); }

int StoreLayer::Mark() { return Exec("SAVEPOINT call"); }

int StoreLayer::KeepMarked() { return Exec("RELEASE call"); }

void StoreLayer::UndoMarked() {
  if (!InTransaction()) return;
  // the error of the call that failed is the one worth telling
  const std::string why = error_;
  // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes it.
  Exec("ROLLBACK TO call; RELEASE call");
  error_ = why;
}

int StoreLayer::Commit() { return Exec("COMMIT"); }

void StoreLayer::Rollback() {
  // Bypasses Exec so that error_ keeps the earlier failure.
  if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool StoreLayer::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

}  // namespace engine
