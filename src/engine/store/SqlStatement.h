#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owns one prepared statement so the store can keep its queries compiled for the
// whole session and never build SQL text from keys or values.
class SqlStatement {
 public:
  SqlStatement() = default;
  // Compiles `sql` on `db`; on failure Ok() is false and Error() says why.
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement& operator=(SqlStatement&& other) noexcept;

  bool Ok() const { return stmt_ != nullptr; }
  const std::string& Error() const { return error_; }
  sqlite3_stmt* Get() const { return stmt_; }

  // Binds a byte string (embedded NULs kept) to the 1-based parameter `index`.
  int BindText(int index, const std::string& text);
  int BindInt64(int index, long long value);
  int BindNull(int index);
  // One sqlite3_step; returns its result code.
  int Step();
  // Ends the current run and clears bindings. A half-read SELECT would otherwise keep a
  // read transaction open and stop the journal from ever being folded back into the file.
  void Reset();

 private:
  sqlite3_stmt* stmt_ = nullptr;
  std::string error_;
};

}  // namespace engine
