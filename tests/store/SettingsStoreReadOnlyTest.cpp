#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "store/StoreTestSupport.h"

namespace {

using engine::SettingsStore;
using store_test::LogLines;
using store_test::ReadBytes;
using store_test::TempDir;

constexpr uid_t kNobody = 65534;
constexpr int kNoBarrierHere = 77;

void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Tables that look right but take no write.
struct Refusal {
  const char* name;
  const char* sql;
};
const Refusal kNotNullColumn{
    "ExtraNotNullColumn",
    "CREATE TABLE wider(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ivalue INTEGER, svalue TEXT, owner TEXT NOT NULL);"
    "INSERT INTO wider SELECT key, kind, ivalue, svalue, 'me' FROM settings;"
    "DROP TABLE settings; ALTER TABLE wider RENAME TO settings;"};
const Refusal kAbortingTrigger{"TriggerThatAbortsInserts",
                               "CREATE TRIGGER frozen BEFORE INSERT ON settings "
                               "BEGIN SELECT RAISE(ABORT, 'settings are frozen'); END;"};
const Refusal kIgnoringTrigger{
    "TriggerThatIgnoresInserts",
    "CREATE TRIGGER frozen BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END;"};

// How a case keeps the store from writing.
enum class Barrier {
  None,           // the table itself refuses: works for anyone, root included
  Permissions,    // file or folder modes, which root ignores: a root run drops to nobody
  ReadOnlyMount,  // the folder bound read-only in a mount namespace of the child's own
};

struct Case {
  const char* name;
  Barrier barrier;
  int fileMode = -1;    // -1 leaves it as it is
  int folderMode = -1;  // likewise
  const char* sql = nullptr;
  // The latest level only in the write-ahead journal, with no index file beside it: a
  // store that was not closed before its medium turned read-only.
  bool journalOnly = false;
  bool readable = true;  // the store can read the values (else it runs in memory)
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A healthy store holding level 7 and name "Ana".
void MakeStore(const std::string& path, bool journalOnly) {
  {
    auto store = SettingsStore::Open(path, [](const std::string&) {});
    store->SetInt("level", journalOnly ? 1 : 7);
    store->SetString("name", "Ana");
  }
  if (!journalOnly) return;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA wal_autocheckpoint=0;"
                         "INSERT OR REPLACE INTO settings VALUES('level', 1, 7, NULL);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::filesystem::remove(path + "-shm");
  ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadBytes(entry.path().string());
  }
  return files;
}

std::string Names(const std::map<std::string, std::string>& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += name + " ";
  return names;
}

bool WriteFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// In the child: puts up the barrier or says why it cannot be had here. Root passes every
// mode check, so a root run gives up root for good in the forked child only (the test
// process keeps it to restore the modes and clean up); where even that is refused, or no
// mount namespace can be had, the case is skipped with the reason instead.
bool PutUp(Barrier barrier, const std::string& folder, std::string& why) {
  if (barrier == Barrier::Permissions && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
        setresuid(kNobody, kNobody, kNobody) != 0 || geteuid() != kNobody) {
      why = std::string("cannot drop root to an unprivileged user: ") + std::strerror(errno);
      return false;
    }
  }
  if (barrier == Barrier::ReadOnlyMount) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
      // Without the privilege, a user namespace of our own may still allow the mount.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteFile("/proc/self/setgroups", "deny") ||
          !WriteFile("/proc/self/uid_map",
                     std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
          !WriteFile("/proc/self/gid_map",
                     std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
        why = std::string("no mount namespace of our own: ") + std::strerror(errno);
        return false;
      }
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      why = std::string("cannot bind the folder read-only: ") + std::strerror(errno);
      return false;
    }
  }
  return true;
}

// Runs `body` in a child process behind the barrier and returns what it found wrong.
// A child keeps the barrier (a lost privilege, a private mount) away from the other tests.
// `skip` is set when the barrier cannot be put up on this machine.
std::vector<std::string> RunBehind(Barrier barrier, const std::string& folder,
                                   const std::function<std::vector<std::string>()>& body,
                                   std::string& skip) {
  int fds[2];
  if (pipe(fds) != 0) return {"no pipe"};
  const pid_t child = fork();
  if (child < 0) return {"no fork"};
  if (child == 0) {
    close(fds[0]);
    std::string report;
    int code = 0;
    if (!PutUp(barrier, folder, report)) {
      code = kNoBarrierHere;
    } else {
      for (const std::string& problem : body()) report += problem + "\n";
    }
    if (write(fds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
      code = 1;
    _exit(code);
  }
  close(fds[1]);
  std::string report;
  char buffer[512];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
    report.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return {"the child died: " + report};
  if (WEXITSTATUS(status) == kNoBarrierHere) {
    skip = report;
    return {};
  }
  std::vector<std::string> problems;
  size_t start = 0;
  for (size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
    problems.push_back(report.substr(start, end - start));
  }
  if (WEXITSTATUS(status) != 0) problems.push_back("the child failed to report");
  return problems;
}

// What the store must do with a file it may read but not change, or may not read at all.
std::vector<std::string> UseTheStore(const std::string& path, bool readable) {
  std::vector<std::string> problems;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) problems.push_back(what);
  };
  LogLines log;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    if (readable) {
      expect(store->ReadOnly(), "the store does not say it is read-only");
      expect(!store->InMemory() && store->Path() == path, "the store is not on the file");
      expect(store->GetInt("level", 0) == 7,
             "level reads " + std::to_string(store->GetInt("level", 0)));
      expect(store->GetString("name", "") == "Ana", "name reads " + store->GetString("name", ""));
    } else {
      expect(store->InMemory(), "the store is not in memory");
    }
    // changes hold for the session and are never reported as saved
    expect(!store->SetInt("level", 8), "SetInt reports a change as saved");
    expect(store->GetInt("level", 0) == 8, "the changed level does not hold");
    expect(!store->SetString("name", "Bea"), "SetString reports a change as saved");
    expect(store->GetString("name", "") == "Bea", "the changed name does not hold");
    expect(!store->DeleteAll(), "DeleteAll reports as saved");
    expect(!store->HasKey("level") && !store->HasKey("name"), "keys survive DeleteAll");
    expect(!store->SetInt("after", 3) && store->GetInt("after", 0) == 3, "a write after DeleteAll");
  }
  std::string lines;
  for (const std::string& line : log.lines) lines += " [" + line + "]";
  expect(log.lines.size() == 1, "not one log line:" + lines);
  expect(!log.lines.empty() && log.lines[0].find(path) != std::string::npos,
         "the line does not name the file:" + lines);
  return problems;
}

class SettingsStoreReadOnly : public testing::TestWithParam<Case> {};

TEST_P(SettingsStoreReadOnly, TheFileIsReadOrLeftAloneAndNeverChanged) {
  const Case& c = GetParam();
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  MakeStore(path, c.journalOnly);
  if (c.sql) RunSql(path, c.sql);
  if (c.barrier == Barrier::Permissions && geteuid() == 0) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
  }
  const auto before = Snapshot(dir.Path());
  if (c.fileMode >= 0) {
    ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(c.fileMode)), 0);
  }
  if (c.folderMode >= 0) {
    ASSERT_EQ(chmod(dir.Path().c_str(), static_cast<mode_t>(c.folderMode)), 0);
  }

  std::string skip;
  const auto problems = RunBehind(
      c.barrier, dir.Path(), [&] { return UseTheStore(path, c.readable); }, skip);
  chmod(dir.Path().c_str(), 0700);
  chmod(path.c_str(), 0600);
  if (!skip.empty()) GTEST_SKIP() << skip;
  for (const std::string& problem : problems) ADD_FAILURE() << problem;

  const auto after = Snapshot(dir.Path());
  EXPECT_EQ(Names(after), Names(before)) << "files were added, moved or removed";
  EXPECT_TRUE(after == before) << "a file's bytes changed";
  // nothing of the session reached the file: the next run reads the old values
  LogLines next;
  EXPECT_EQ(SettingsStore::Open(path, next.Fn())->GetInt("level", 0), 7);
}

const Case kCases[] = {
    {.name = "FileWithoutWritePermission", .barrier = Barrier::Permissions, .fileMode = 0444},
    {.name = "FileWithoutReadPermission",
     .barrier = Barrier::Permissions,
     .fileMode = 0000,
     .readable = false},
    {.name = "FolderWithoutWritePermission", .barrier = Barrier::Permissions, .folderMode = 0555},
    {.name = "FolderWithoutWritePermissionJournalWithoutIndex",
     .barrier = Barrier::Permissions,
     .folderMode = 0555,
     .journalOnly = true},
    {.name = "ReadOnlyMountJournalWithoutIndex",
     .barrier = Barrier::ReadOnlyMount,
     .journalOnly = true},
    {.name = kNotNullColumn.name, .barrier = Barrier::None, .sql = kNotNullColumn.sql},
    {.name = kAbortingTrigger.name, .barrier = Barrier::None, .sql = kAbortingTrigger.sql},
    {.name = kIgnoringTrigger.name, .barrier = Barrier::None, .sql = kIgnoringTrigger.sql},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreReadOnly, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A file that starts refusing writes while the game runs: said once, and the session
// goes on with what it changed.
TEST(SettingsStoreReadOnlyLater, AWriteTheFileRefusesTurnsTheStoreReadOnlyOnce) {
  for (const Refusal& refusal : {kNotNullColumn, kAbortingTrigger, kIgnoringTrigger}) {
    SCOPED_TRACE(refusal.name);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("settings.db");
    LogLines log;
    auto store = SettingsStore::Open(path, log.Fn());
    EXPECT_TRUE(store->SetInt("level", 7));
    ASSERT_TRUE(store->Flush());
    RunSql(path, refusal.sql);

    EXPECT_TRUE(store->SetInt("level", 8)) << "accepted; the writer meets the refusal";
    EXPECT_FALSE(store->Flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'level'"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store->ReadOnly());
    EXPECT_EQ(store->GetInt("level", 0), 8);
    EXPECT_FALSE(store->SetString("name", "Ana"));
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_FALSE(store->SetInt("after", 1));
    EXPECT_EQ(store->GetInt("after", 0), 1);
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_EQ(log.lines.size(), 1u);
    store.reset();

    LogLines next;
    auto again = SettingsStore::Open(path, next.Fn());
    EXPECT_TRUE(again->ReadOnly());
    EXPECT_EQ(again->GetInt("level", 0), 7);
    EXPECT_FALSE(again->HasKey("after"));
    EXPECT_EQ(next.lines.size(), 1u);
  }
}

}  // namespace
