/*
 * Wraps one SQLite prepared statement, from compiling to finalizing. A statement that is empty,
 * failed to compile or was moved from holds null; binding or stepping it returns SQLITE_MISUSE. To
 * run one again, call Reset, bind the parameters anew and Step.
 */
#include "engine/store/SqlStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
  if (db == nullptr) {
    error_ = "no database";
    return;
  }
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), error_(std::move(other.error_)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
  // The old statement is finalized before the new one is taken over; without the self-check, that
  // would destroy the very statement being kept.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

int SqlStatement::BindText(int index, const std::string& text) {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may be a temporary.
  return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqlStatement::BindInt64(int index, long long value) {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_bind_int64(stmt_, index, value);
}

int SqlStatement::BindNull(int index) {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_bind_null(stmt_, index);
}

int SqlStatement::Step() {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_step(stmt_);
}

void SqlStatement::Reset() {
  if (stmt_ == nullptr) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

}  // namespace engine
