#pragma once

#include <memory>
#include <string>

#include "engine/store/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One connection with the store's compiled queries: the settings file, or the table in
// memory that holds a session's changes. Answers in result codes; what the user is told
// is the store's business.
class StoreLayer {
 public:
  // Takes ownership of `db`; a null `db` makes every call fail.
  explicit StoreLayer(sqlite3* db);
  // A new empty table in memory (with a null connection when even that cannot be made).
  static std::unique_ptr<StoreLayer> InMemory();
  ~StoreLayer();
  StoreLayer(const StoreLayer&) = delete;
  StoreLayer& operator=(const StoreLayer&) = delete;

  bool Ok() const { return db_ != nullptr; }

  // SQLITE_ROW with the row (kind, ivalue, svalue) in Row(), SQLITE_DONE when the key is
  // absent, else an error. EndFind() once done with the row.
  int Find(const std::string& key);
  sqlite3_stmt* Row() const { return find_.Get(); }
  void EndFind() { find_.Reset(); }

  // SQLITE_DONE once the row is stored; a write the table swallowed without storing
  // anything counts as an error.
  int Write(const std::string& key, int kind, const int* intValue, const std::string* text);
  // SQLITE_DONE once every row is gone.
  int DeleteAll();
  // Groups writes into one transaction: SQLITE_OK when it began or committed.
  int Begin();
  int Commit();
  void Rollback();
  // Why the last failing call failed.
  const std::string& Error() const { return error_; }

 private:
  int Failed(const SqlStatement& statement, int rc);

  sqlite3* db_ = nullptr;
  SqlStatement find_;
  SqlStatement write_;
  SqlStatement deleteAll_;
  std::string error_;
};

}  // namespace engine
