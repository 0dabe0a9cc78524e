#include "engine/store/StoreFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/store/SqlStatement.h"
#include "engine/store/StoreChecks.h"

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

bool HasBytes(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return !ec && size > 0;
}

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// The library reads "file:..." names as URIs; a store path is always a plain file name.
std::string PlainFileName(const std::string& path) {
  if (path.rfind("file:", 0) == 0) return "./" + path;
  return path;
}

// `path` as a URI carrying `query`, for the open options that have no flag.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = path.front() == '/' ? "file://" : "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?" + query;
}

StoreFileOpen Opened(sqlite3* db, StoreFileState state, std::string reason = "") {
  StoreFileOpen result;
  result.db = db;
  result.state = state;
  result.reason = std::move(reason);
  return result;
}

void CloseKeepingJournal(sqlite3* db) {
  if (db == nullptr) return;
  // Closing the last connection would fold the journal into the file and delete it;
  // a file on its way aside must keep exactly what it had.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  int persist = 1;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  sqlite3_close_v2(db);
}

StoreFileOpen Fail(sqlite3* db, StoreFileState state, std::string reason) {
  CloseKeepingJournal(db);
  return Opened(nullptr, state, std::move(reason));
}

struct Attempt {
  sqlite3* db = nullptr;
  StoreCheckResult found;
};

Attempt OpenAndCheck(const std::string& name, int flags, const char* firstSql) {
  Attempt attempt;
  const int rc = sqlite3_open_v2(name.c_str(), &attempt.db, flags, nullptr);
  if (rc != SQLITE_OK) {
    attempt.found = {CheckFromCode(rc),
                     attempt.db ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(rc)};
    return attempt;
  }
  sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
  if (flags & SQLITE_OPEN_READONLY) {
    // A reader has nothing to fold back, and the journal is not its to delete.
    sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  if (firstSql) sqlite3_exec(attempt.db, firstSql, nullptr, nullptr, nullptr);
  attempt.found = CheckStoreFile(attempt.db);
  return attempt;
}

// Reads a store that takes no writes, creating and changing nothing beside it. `why` says
// why it takes none.
StoreFileOpen OpenReadOnly(const std::string& path, const std::string& why) {
  struct Way {
    std::string name;
    int flags;
    const char* firstSql;
    bool trustDamage;  // whether a fault found this way is the file's own
  };
  const bool journalHasData = HasBytes(path + "-wal");
  std::vector<Way> ways;
  if (journalHasData) {
    // The ordinary reader sees the journal's changes through the index file beside it
    // (without one it would create one).
    if (PathExists(path + "-shm")) {
      ways.push_back({PlainFileName(path), SQLITE_OPEN_READONLY, nullptr, true});
    }
    // Else no other program has the store open, and the index can be built in memory:
    // that takes the exclusive locking mode, and the lock-free file layer spares the
    // medium a write lock.
    if (sqlite3_vfs_find("unix-none") != nullptr) {
      ways.push_back({FileUri(path, "vfs=unix-none"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      "PRAGMA locking_mode=EXCLUSIVE", true});
    }
  }
  // The main file alone, with no locks and no files made; it is the whole store unless a
  // journal holds changes not yet folded into it.
  const bool wholeStore = !journalHasData && !HasBytes(path + "-journal");
  ways.push_back(
      {FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr, wholeStore});

  std::string lastReason = why;
  for (const Way& way : ways) {
    Attempt attempt = OpenAndCheck(way.name, way.flags, way.firstSql);
    switch (attempt.found.check) {
      case StoreCheck::Sound: {
        const bool missesJournal = &way == &ways.back() && !wholeStore;
        return Opened(attempt.db, StoreFileState::ReadOnly,
                      why + (missesJournal ? "; changes left in its journal are not seen" : ""));
      }
      case StoreCheck::Fresh:
        return Fail(attempt.db, StoreFileState::Unavailable, "it holds no settings and " + why);
      case StoreCheck::Damaged:
        if (way.trustDamage) return Fail(attempt.db, StoreFileState::Damaged, attempt.found.reason);
        return Fail(attempt.db, StoreFileState::Unavailable,
                    attempt.found.reason + ", read without its journal");
      case StoreCheck::Busy:
        return Fail(attempt.db, StoreFileState::Unavailable, attempt.found.reason);
      case StoreCheck::Unreachable:
        CloseKeepingJournal(attempt.db);
        lastReason = attempt.found.reason;
        break;
    }
  }
  return Fail(nullptr, StoreFileState::Unavailable, lastReason);
}

// A journal has to be made beside the file before a write, and sometimes before a read.
std::string FolderProblem(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  if (access(folder.c_str(), W_OK) == 0) return "";
  return "is in a folder that cannot be written (" + ErrnoText() + ")";
}

// Returns the value the pragma reports (journal_mode answers with the mode it ended in).
std::string RunPragma(sqlite3* db, const char* sql) {
  SqlStatement pragma(db, sql);
  if (!pragma.Ok() || pragma.Step() != SQLITE_ROW) return "";
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(pragma.Get(), 0));
  return text ? text : "";
}

StoreFileOpen OpenWritable(const std::string& path, bool existed) {
  Attempt attempt =
      OpenAndCheck(PlainFileName(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3* db = attempt.db;
  const std::string& problem = attempt.found.reason;
  switch (attempt.found.check) {
    case StoreCheck::Sound:
    case StoreCheck::Fresh:
      break;
    case StoreCheck::Damaged:
      // A file that did not exist has nothing to set aside.
      return Fail(db, existed ? StoreFileState::Damaged : StoreFileState::Unavailable, problem);
    case StoreCheck::Busy:
      return Fail(db, StoreFileState::Unavailable, problem);
    case StoreCheck::Unreachable:
      if (!existed) return Fail(db, StoreFileState::Unavailable, problem);
      // Reading may need a journal beside the file that cannot be made there.
      {
        std::string why = FolderProblem(path);
        if (why.empty()) why = "cannot be written (" + problem + ")";
        CloseKeepingJournal(db);
        return OpenReadOnly(path, why);
      }
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    CloseKeepingJournal(db);
    if (!existed) {
      return Fail(nullptr, StoreFileState::Unavailable, "the new file cannot be written");
    }
    return OpenReadOnly(path, "cannot be written");
  }

  std::string error;
  if (attempt.found.check == StoreCheck::Fresh && !CreateSettingsSchema(db, error)) {
    return Fail(db, StoreFileState::Unavailable, "cannot create the settings table: " + error);
  }
  // A table that looks right can still refuse every write (a column the store does not
  // fill, a trigger): better to know now than to drop every change without a word.
  bool busy = false;
  const std::string refused = ProbeWrites(db, busy);
  if (!refused.empty() && !busy) {
    std::string why = FolderProblem(path);
    if (why.empty()) why = "refuses changes (" + refused + ")";
    return Opened(db, StoreFileState::ReadOnly, why);
  }

  // With the write-ahead journal and full syncs a commit survives a kill or a power cut
  // once it returns.
  RunPragma(db, "PRAGMA journal_mode=WAL");
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  return Opened(db, StoreFileState::Ready);
}

}  // namespace

StoreFileOpen OpenStoreFile(const std::string& path) {
  if (path.empty()) return Fail(nullptr, StoreFileState::Unavailable, "no file name given");
  if (!PathExists(path)) {
    // A first run may come before anything made the data folder.
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    return OpenWritable(path, false);
  }
  // Asked before opening: the library's own answer to a file it may not read looks like
  // any other failure to open, and a file it may not write it quietly opens for reading.
  if (access(path.c_str(), R_OK) != 0) {
    return Fail(nullptr, StoreFileState::Unreadable, ErrnoText());
  }
  if (access(path.c_str(), W_OK) != 0) {
    return OpenReadOnly(path, "cannot be written (" + ErrnoText() + ")");
  }
  return OpenWritable(path, true);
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
