#pragma once

#include <ctime>
#include <string>

struct sqlite3;

namespace engine {

// How opening the file on disk went.
enum class StoreFileState {
  Ready,        // checked, schema in place, takes writes, durable writes configured
  ReadOnly,     // a sound store that takes no writes: read it, keep changes elsewhere
  Damaged,      // the file was read and is not a usable settings database: set it aside
  Unreadable,   // the file may not be read at all: leave it exactly as it is
  Unavailable,  // nothing to blame on the file (cannot create it, locked, out of memory)
};

struct StoreFileOpen {
  sqlite3* db = nullptr;  // owned by the caller when Ready or ReadOnly, else null
  StoreFileState state = StoreFileState::Unavailable;
  // Why, when not Ready; for ReadOnly a phrase to follow the file's name ("cannot be
  // written (...)", "refuses changes (...)").
  std::string reason;
};

// Opens or creates the settings database at `path`, runs the integrity check, checks or
// creates the table, tries a write that it rolls back, and turns on the write-ahead
// journal with full syncs. A file that cannot take writes is opened for reading only.
StoreFileOpen OpenStoreFile(const std::string& path);

// Renames a damaged store (and any journal files next to it) to "<path>.corrupt-<now>",
// adding "-2", "-3"... if that name is taken, so nothing is ever overwritten or deleted.
// Returns the new name, or "" with `error` set when the file could not be moved.
std::string SetAsideStoreFile(const std::string& path, std::time_t now, std::string& error);

}  // namespace engine
