#include "engine/store/StoreLayer.h"

#include <sqlite3.h>

#include "engine/store/StoreChecks.h"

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

}  // namespace

StoreLayer::StoreLayer(sqlite3* db) : db_(db) {
  find_ = SqlStatement(db_, "SELECT kind, ivalue, svalue FROM settings WHERE key = ?1");
  write_ = SqlStatement(db_,
                        "INSERT OR REPLACE INTO settings(key, kind, ivalue, svalue) "
                        "VALUES(?1, ?2, ?3, ?4)");
  deleteAll_ = SqlStatement(db_, "DELETE FROM settings");
}

std::unique_ptr<StoreLayer> StoreLayer::InMemory() {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      !CreateSettingsSchema(db, error)) {
    // Out of memory: the layer still exists and every call reports.
    sqlite3_close_v2(db);
    db = nullptr;
  }
  return std::make_unique<StoreLayer>(db);
}

StoreLayer::~StoreLayer() {
  // Statements must be finalized before the connection can close.
  find_ = SqlStatement();
  write_ = SqlStatement();
  deleteAll_ = SqlStatement();
  sqlite3_close_v2(db_);
}

int StoreLayer::Failed(const SqlStatement& statement, int rc) {
  error_ = statement.Ok() ? sqlite3_errmsg(db_) : statement.Error();
  return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_ERROR : rc;
}

int StoreLayer::Find(const std::string& key) {
  if (!find_.Ok()) return Failed(find_, SQLITE_MISUSE);
  find_.BindText(1, key);
  const int rc = find_.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Failed(find_, rc);
  return rc;
}

int StoreLayer::Write(const std::string& key, int kind, const int* intValue,
                      const std::string* text) {
  if (!write_.Ok()) return Failed(write_, SQLITE_MISUSE);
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
  if (rc != SQLITE_DONE) return Failed(write_, rc);
  if (sqlite3_changes(db_) == 0) {
    // A trigger that ignores the insert lets the statement finish having stored nothing.
    error_ = "the file ignored the change";
    return SQLITE_CONSTRAINT;
  }
  return rc;
}

int StoreLayer::Begin() {
  const int rc = db_ ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_MISUSE;
  if (rc != SQLITE_OK) error_ = db_ ? sqlite3_errmsg(db_) : "no connection";
  return rc;
}

int StoreLayer::Commit() {
  const int rc = db_ ? sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) : SQLITE_MISUSE;
  if (rc != SQLITE_OK) error_ = db_ ? sqlite3_errmsg(db_) : "no connection";
  return rc;
}

void StoreLayer::Rollback() {
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int StoreLayer::DeleteAll() {
  if (!deleteAll_.Ok()) return Failed(deleteAll_, SQLITE_MISUSE);
  ResetOnExit reset(deleteAll_);
  const int rc = deleteAll_.Step();
  if (rc != SQLITE_DONE) return Failed(deleteAll_, rc);
  return rc;
}

}  // namespace engine
