#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace store_test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool Ok() const { return !path_.empty(); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Collects what the store logs, in a plain vector: the store may only log on the thread
// that owns it, the one that made this.
struct LogLines {
  std::vector<std::string> lines;
  std::thread::id owner = std::this_thread::get_id();
  engine::LogFn Fn() {
    return [this](const std::string& line) {
      if (std::this_thread::get_id() != owner) {
        ADD_FAILURE() << "logged on another thread: " << line;
        return;
      }
      lines.push_back(line);
    };
  }
};

// Runs SQL on the store file behind the store's back, as a hand edit would.
inline void EditByHand(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Every row of the file as "i:<number>" or "s:<text>" by key, read behind the store's back.
inline std::map<std::string, std::string> FileRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* all = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, kind, ivalue, svalue FROM settings", -1, &all, nullptr) == SQLITE_OK) {
    while (sqlite3_step(all) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 3));
      rows[key ? key : ""] = sqlite3_column_int(all, 1) == 1 ? "i:" + std::to_string(sqlite3_column_int64(all, 2))
                                                              : "s:" + std::string(text ? text : "");
    }
  } else {
    ADD_FAILURE() << "cannot read " << path << ": " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(all);
  sqlite3_close(db);
  return rows;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The set-aside copies of `dir`/settings.db, without the journal files kept next to them.
inline std::vector<std::string> SetAsideCopies(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("settings.db.corrupt-", 0) != 0) continue;
    if (EndsWith(name, "-wal") || EndsWith(name, "-shm") || EndsWith(name, "-journal")) continue;
    found.push_back(entry.path().string());
  }
  return found;
}

}  // namespace store_test
