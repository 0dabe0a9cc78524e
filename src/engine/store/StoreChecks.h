#pragma once

#include <string>

struct sqlite3;

namespace engine {

// What a look at an open store file found.
enum class StoreCheck {
  Sound,        // a settings store
  Fresh,        // a database with no tables at all yet
  Damaged,      // its bytes were read and are not a settings store
  Unreachable,  // its bytes could not be read through this connection
  Busy,         // only a lock or memory stood in the way
};

struct StoreCheckResult {
  StoreCheck check = StoreCheck::Unreachable;
  std::string reason;  // why, when not Sound or Fresh
};

// Which of the above a failed call's result code means: the file's bytes are only blamed
// when the library read them and rejected them.
StoreCheck CheckFromCode(int rc);

// Runs the integrity check and checks the shape of the settings table.
StoreCheckResult CheckStoreFile(sqlite3* db);

// Makes each kind of write the store makes, reads it back and undoes it all, leaving the
// file's bytes as they were. Returns "" when the file takes them, else why not; `busy` tells a
// lock apart from a file that will never take a write.
std::string ProbeWrites(sqlite3* db, bool& busy);

// Creates the settings table if it is missing; false with `error` set on failure.
bool CreateSettingsSchema(sqlite3* db, std::string& error);

}  // namespace engine
