#pragma once

#include <string>
#include <unordered_map>

#include "engine/store/SqlStatement.h"
#include "engine/store/StoredValue.h"

struct sqlite3;

namespace engine {

// One connection to the settings file with the store's compiled queries. Answers in
// result codes; what the user is told is the store's business.
class StoreLayer {
 public:
  // Takes ownership of `db`; a null `db` makes every call fail.
  explicit StoreLayer(sqlite3* db);
  ~StoreLayer();
  StoreLayer(const StoreLayer&) = delete;
  StoreLayer& operator=(const StoreLayer&) = delete;

  // Every row into `into`: SQLITE_DONE once all are read, else an error (the rows read
  // before it stay).
  int ReadAll(std::unordered_map<std::string, StoredValue>& into);
  // SQLITE_DONE once the row is stored; a write the table swallowed without storing
  // anything counts as an error.
  int Write(const std::string& key, const StoredValue& value);
  // SQLITE_DONE once every row is gone.
  int DeleteAll();
  // One transaction for many calls, and a mark inside it so that a call that fails
  // leaves nothing behind: SQLITE_OK when done.
  int Begin();
  int Mark();
  int KeepMarked();
  void UndoMarked();
  int Commit();
  void Rollback();
  // False once a failing statement made the library roll the whole transaction back.
  bool InTransaction() const;
  // Why the last failing call failed.
  const std::string& Error() const { return error_; }

 private:
  int Failed(const SqlStatement& statement, int rc);
  int Exec(const char* sql);

  sqlite3* db_ = nullptr;
  SqlStatement write_;
  SqlStatement deleteAll_;
  std::string error_;
};

}  // namespace engine
