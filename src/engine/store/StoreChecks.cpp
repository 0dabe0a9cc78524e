/*
 * Judges whether an open database can serve as the settings store, and creates the table for a new
 * one. CheckStoreFile looks at integrity first and at the table's layout only if that is sound.
 * ProbeWrites then answers what reading cannot: whether rows can really be written, replaced and
 * removed, using a transaction that is rolled back. SQLite result codes are sorted by
 * CheckFromCode, which separates damage from a passing obstacle such as a lock.
 */
#include "engine/store/StoreChecks.h"

#include <sqlite3.h>

#include <set>

#include "engine/store/SqlStatement.h"

namespace engine {
namespace {

// The text is fetched before its length, since sqlite3_column_bytes measures the form the last
// conversion left. A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

StoreCheckResult Found(StoreCheck check, std::string reason = "") {
  return StoreCheckResult{check, std::move(reason)};
}

StoreCheckResult FromError(int rc, std::string reason) {
  return Found(CheckFromCode(rc), std::move(reason));
}

// quick_check answers with a single row "ok", or with rows describing problems, of which the first
// becomes the reason.
StoreCheckResult QuickCheck(sqlite3* db) {
  SqlStatement check(db, "PRAGMA quick_check");
  if (!check.Ok()) return FromError(sqlite3_errcode(db), check.Error());
  const int rc = check.Step();
  if (rc != SQLITE_ROW) return FromError(rc, sqlite3_errmsg(db));
  const std::string first = ColumnText(check.Get(), 0);
  if (first == "ok") return Found(StoreCheck::Sound);
  return Found(StoreCheck::Damaged, "integrity check failed: " + first);
}

// The table must have the four columns with `key` as the primary key; extra columns from
// a later version are tolerated (whether they let a write through is the probe's business).
// A database with no tables at all is a fresh store.
StoreCheckResult CheckSchema(sqlite3* db) {
  // A missing table gives no rows here, not an error. `pk` is the column's 1-based place in the
  // primary key, or 0 outside it, so a `key` that comes second (2) is refused.
  SqlStatement columns(db, "SELECT name, pk FROM pragma_table_info('settings')");
  if (!columns.Ok()) return FromError(sqlite3_errcode(db), columns.Error());
  std::set<std::string> names;
  bool keyIsPrimary = false;
  int step;
  while ((step = columns.Step()) == SQLITE_ROW) {
    const std::string column = ColumnText(columns.Get(), 0);
    names.insert(column);
    if (column == "key" && sqlite3_column_int(columns.Get(), 1) == 1) keyIsPrimary = true;
  }
  if (step != SQLITE_DONE) return FromError(step, sqlite3_errmsg(db));
  // No settings table: an empty schema is a new file, while any other table, index or view means
  // the file belongs to something else.
  if (names.empty()) {
    SqlStatement tables(db, "SELECT count(*) FROM sqlite_master");
    if (!tables.Ok()) return FromError(sqlite3_errcode(db), tables.Error());
    const int rc = tables.Step();
    if (rc != SQLITE_ROW) return FromError(rc, sqlite3_errmsg(db));
    if (sqlite3_column_int(tables.Get(), 0) == 0) return Found(StoreCheck::Fresh);
    return Found(StoreCheck::Damaged, "the file holds other data and no settings table");
  }
  for (const char* needed : {"key", "kind", "ivalue", "svalue"}) {
    if (names.count(needed) == 0) {
      return Found(StoreCheck::Damaged,
                   std::string("the settings table has no '") + needed + "' column");
    }
  }
  if (!keyIsPrimary) return Found(StoreCheck::Damaged, "the settings table is not keyed by 'key'");
  return Found(StoreCheck::Sound);
}

// The probe's steps, run inside the transaction. "" when all of them went through.
std::string ProbeSteps(sqlite3* db, bool& busy) {
  // Any key will do: whatever it held comes back with the rollback.
  const std::string key = "\x01probe";
  SqlStatement write(db,
                     "INSERT OR REPLACE INTO settings(key, kind, ivalue, svalue) "
                     "VALUES(?1, ?2, ?3, ?4)");
  SqlStatement read(db, "SELECT kind, ivalue, svalue FROM settings WHERE key = ?1");
  SqlStatement erase(db, "DELETE FROM settings WHERE key = ?1");
  for (const SqlStatement* statement : {&write, &read, &erase}) {
    if (!statement->Ok()) return statement->Error();
  }
  // Call it right after the failing step, because sqlite3_errmsg describes the connection's most
  // recent call.
  auto failed = [&](int rc) {
    busy = CheckFromCode(rc) == StoreCheck::Busy;
    return std::string(sqlite3_errmsg(db));
  };
  // The value read back, as "kind:value", or "" when the key is absent.
  auto readBack = [&](std::string& error) {
    read.Reset();
    read.BindText(1, key);
    const int rc = read.Step();
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
      error = failed(rc);
      return std::string();
    }
    const int kind = sqlite3_column_int(read.Get(), 0);
    // Kind 1 reads ivalue and any other kind svalue: a row of kind 1 with 7 gives "1:7".
    return std::to_string(kind) + ":" + ColumnText(read.Get(), kind == 1 ? 1 : 2);
  };

  struct Step {
    int kind;
    const char* text;  // null for the int
    const char* expected;
  };
  // The first round inserts 7 as an int, the second replaces it with a text under the same key, so
  // both value columns and the replacement are exercised.
  for (const Step& step : {Step{1, nullptr, "1:7"}, Step{2, "seven", "2:seven"}}) {
    write.Reset();
    write.BindText(1, key);
    write.BindInt64(2, step.kind);
    if (step.text) {
      write.BindNull(3);
      write.BindText(4, step.text);
    } else {
      write.BindInt64(3, 7);
      write.BindNull(4);
    }
    const int rc = write.Step();
    // An extra NOT NULL column without a default compiles but fails here, with busy left false.
    if (rc != SQLITE_DONE) return failed(rc);
    std::string error;
    // A step can succeed and still leave another value, for example when a trigger changes the
    // row, so the result is compared as well.
    if (readBack(error) != step.expected) return error.empty() ? "a write did not stick" : error;
  }
  erase.BindText(1, key);
  const int rc = erase.Step();
  if (rc != SQLITE_DONE) return failed(rc);
  std::string error;
  // An absent key and a failed read both give "", so `error` has to be looked at too; readBack
  // sets it before the second test runs.
  if (!readBack(error).empty() || !error.empty()) {
    return error.empty() ? "a removal did not stick" : error;
  }
  return "";
}

}  // namespace

StoreCheck CheckFromCode(int rc) {
  // The low byte is the primary code, so extended codes follow their family: SQLITE_BUSY_SNAPSHOT
  // is 517, and 517 & 0xff is 5, SQLITE_BUSY. Running out of memory counts as busy, since it says
  // nothing about the file.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return StoreCheck::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
      return StoreCheck::Busy;
    default:
      return StoreCheck::Unreachable;
  }
}

StoreCheckResult CheckStoreFile(sqlite3* db) {
  StoreCheckResult integrity = QuickCheck(db);
  if (integrity.check != StoreCheck::Sound) return integrity;
  return CheckSchema(db);
}

std::string ProbeWrites(sqlite3* db, bool& busy) {
  busy = false;
  // IMMEDIATE asks for the write lock now, so a lock held elsewhere shows before any step. The
  // connection must not be in a transaction already, or BEGIN fails.
  const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    busy = CheckFromCode(rc) == StoreCheck::Busy;
    return sqlite3_errmsg(db);
  }
  // The probe's statements are finalized when it returns, before the rollback, and the reason is a
  // copy that the rollback cannot overwrite.
  const std::string refused = ProbeSteps(db, busy);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return refused;
}

bool CreateSettingsSchema(sqlite3* db, std::string& error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db,
                              "CREATE TABLE IF NOT EXISTS settings("
                              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                              "ivalue INTEGER, svalue TEXT);"
                              "PRAGMA user_version = 1;",
                              nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    // SQLite may leave no message, for instance when memory runs out; the text for the code stands
    // in. The message is SQLite's allocation and is freed after copying.
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }
  return true;
}

}  // namespace engine
