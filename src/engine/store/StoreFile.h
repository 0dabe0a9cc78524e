#pragma once

#include <ctime>
#include <string>

struct sqlite3;

namespace engine {

// How opening the file on disk went.
enum class StoreFileState {
  Ready,        // checked, schema in place, durable writes configured
  Damaged,      // the file exists but is not a usable settings database: set it aside
  Unavailable,  // nothing to blame on the file (cannot create it, locked, out of memory)
};

struct StoreFileOpen {
  sqlite3* db = nullptr;  // owned by the caller when state is Ready, else null
  StoreFileState state = StoreFileState::Unavailable;
  std::string reason;  // why, when not Ready
};

// Opens or creates the settings database at `path`, runs the integrity check, checks or
// creates the table and turns on the write-ahead journal with full syncs.
StoreFileOpen OpenStoreFile(const std::string& path);

// Creates the settings table if it is missing; false with `error` set on failure.
bool CreateSettingsSchema(sqlite3* db, std::string& error);

// Renames a damaged store (and any journal files next to it) to "<path>.corrupt-<now>",
// adding "-2", "-3"... if that name is taken, so nothing is ever overwritten or deleted.
// Returns the new name, or "" with `error` set when the file could not be moved.
std::string SetAsideStoreFile(const std::string& path, std::time_t now, std::string& error);

}  // namespace engine
