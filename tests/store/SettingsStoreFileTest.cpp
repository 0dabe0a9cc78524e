/*
 * Runs SettingsStore on real files in temporary folders: missing, damaged and foreign files,
 * locations where nothing can be created, a process killed while writing, and a bad file with a
 * journal beside it. The tests prepare a path, open a store on it with a LogLines callback, then
 * check values, the number of log lines and the copies set aside. Stores are closed by leaving
 * their block where the file is read or reopened afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/store/SettingsStore.h"
#include "store/StoreTestSupport.h"

namespace {

using engine::SettingsStore;
using store_test::LogLines;
using store_test::ReadBytes;
using store_test::SetAsideCopies;
using store_test::TempDir;
using store_test::WriteBytes;

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(size_t count) {
  std::mt19937 rng(1234);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
  return bytes;
}

// The bytes of a real store with enough rows to span many pages.
std::string BigStore(const TempDir& dir) {
  const std::string path = dir.File("whole.db");
  {
    // The inner block closes the store before its file is read as plain bytes.
    auto store = SettingsStore::Open(path, nullptr);
    for (int i = 0; i < 400; ++i) {
      store->SetString("key-" + std::to_string(i),
                       std::string(200, static_cast<char>('a' + i % 26)));
    }
  }
  return ReadBytes(path);
}

std::string Truncated(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Header and table list intact, a run of data pages overwritten: only a full check sees it.
std::string Scrambled(std::string bytes) {
  const std::string noise = RandomBytes(3 * 4096);
  // Overwrites bytes 12288 to 24575 in place, so the length stays the same. The size check keeps
  // the replacement from running past the end; the 400 values of 200 bytes, 80000 in all, put the
  // file well above it.
  if (bytes.size() > 6 * 4096) bytes.replace(3 * 4096, noise.size(), noise);
  return bytes;
}

std::string SqliteFileWith(const TempDir& dir, const std::string& sql) {
  const std::string path = dir.File("foreign.db");
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(path);
}

TEST(SettingsStoreFile, AMissingFileAndFolderAreCreatedQuietly) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("new/folder/settings.db");
  LogLines log;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    EXPECT_FALSE(store->InMemory());
    store->SetInt("runs", 1);
  }
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(SettingsStore::Open(path, log.Fn())->GetInt("runs", 0), 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST(SettingsStoreFile, ABadFileIsSetAsideAndReplacedByAnEmptyStore) {
  TempDir scratch;
  ASSERT_TRUE(scratch.Ok());
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The order matters for the last two cases: both use foreign.db in the scratch folder, so the
  // second finds the scores table the first left and drops it. The header case passes a length of
  // 16 to keep the closing zero byte, which a plain literal would lose.
  const Case cases[] = {
      {"random bytes", RandomBytes(8192)},
      {"truncated store", Truncated(BigStore(scratch))},
      {"scrambled pages", Scrambled(BigStore(scratch))},
      {"text file", "volume=7\nname=Ana\n"},
      {"header only", std::string("SQLite format 3\0", 16)},
      {"other program's database", SqliteFileWith(scratch, "CREATE TABLE scores(x);")},
      {"settings table of another shape",
       SqliteFileWith(scratch, "DROP TABLE scores; CREATE TABLE settings(name TEXT, v);")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("settings.db");
    WriteBytes(path, c.bytes);

    LogLines log;
    {
      auto store = SettingsStore::Open(path, log.Fn());
      // This has to stop the test when it fails, since the next line indexes the first log line.
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(".corrupt-"), std::string::npos) << log.lines[0];
      EXPECT_FALSE(store->InMemory());
      EXPECT_EQ(store->Path(), path);
      EXPECT_FALSE(store->HasKey("volume"));
      store->SetInt("volume", 3);
    }

    const auto aside = SetAsideCopies(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "the set-aside copy lost bytes";

    // the replacement is a sound store from now on
    LogLines again;
    EXPECT_EQ(SettingsStore::Open(path, again.Fn())->GetInt("volume", 0), 3);
    EXPECT_TRUE(again.lines.empty());
  }
}

TEST(SettingsStoreFile, SettingAsideNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  WriteBytes(path, "first bad file");
  SettingsStore::Open(path, log.Fn());
  WriteBytes(path, "second bad file");  // within the same second
  SettingsStore::Open(path, log.Fn());
  EXPECT_EQ(log.lines.size(), 2u);

  const auto aside = SetAsideCopies(dir.Path());
  ASSERT_EQ(aside.size(), 2u);
  const std::string a = ReadBytes(aside[0]);
  const std::string b = ReadBytes(aside[1]);
  // Either order is accepted, so the test does not depend on how the copies are named or listed.
  EXPECT_TRUE((a == "first bad file" && b == "second bad file") ||
              (a == "second bad file" && b == "first bad file"));
}

TEST(SettingsStoreFile, AnUnusableLocationFallsBackToMemoryWithOneLogLine) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // A plain file where the folder should be: nothing can be created under it.
  WriteBytes(dir.File("blocker"), "not a folder");
  const std::string paths[] = {dir.File("blocker/settings.db"), ""};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    LogLines log;
    auto store = SettingsStore::Open(path, log.Fn());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(store->InMemory());
    EXPECT_FALSE(store->SetString("name", "Ana")) << "nothing is saved";
    EXPECT_EQ(store->GetString("name", "?"), "Ana");
    // The refused save adds no line of its own; the one from opening is enough.
    EXPECT_EQ(log.lines.size(), 1u);
  }
  EXPECT_EQ(ReadBytes(dir.File("blocker")), "not a folder");
}

// A child process makes three calls a round as fast as it can, flushes every eighth round
// and then reports the round; it is killed without warning once `flushes` have been
// reported, most likely with rounds still waiting for the writer. Returns the last round
// reported.
int KillWhileWriting(const std::string& path, int flushes) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(fds[0]);
    auto store = SettingsStore::Open(path, [](const std::string&) {});
    for (int i = 1; i <= 100000; ++i) {
      store->SetInt("counter", i);
      store->SetString("last", "value " + std::to_string(i));
      store->SetValues({{"pairA", i}, {"pairB", -i}});
      // Only multiples of 8 are flushed and reported, so the 40th report carries round 320.
      if (i % 8 != 0) continue;
      store->Flush();
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    // Should the rounds run out first, the child waits here so that it still ends by the signal.
    for (;;) pause();
  }
  // The parent must drop its copy of the write end, or read would block forever instead of seeing
  // end of file if the child died early.
  close(fds[1]);
  int reported = 0;
  for (int i = 0; i < flushes; ++i) {
    if (read(fds[0], &reported, sizeof reported) != sizeof reported) break;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  // A child that ended by itself, such as after a failed write to the pipe, gives -1 and so fails
  // the caller's check.
  return WIFSIGNALED(status) ? reported : -1;
}

TEST(SettingsStoreFile, AKillKeepsWhatWasFlushedAndWholeCallsInOrder) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  const int reported = KillWhileWriting(path, 40);
  ASSERT_EQ(reported, 40 * 8);

  LogLines log;
  auto store = SettingsStore::Open(path, log.Fn());
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  const int counter = store->GetInt("counter", 0);
  // The writer may have saved rounds after the last report, so the counter can be ahead of it but
  // not behind.
  EXPECT_GE(counter, reported);
  const std::string last = store->GetString("last", "");
  const int pair = store->GetInt("pairA", 0);
  EXPECT_EQ(store->GetInt("pairB", 0), -pair) << "the two values of one call landed apart";
  // the file holds the calls up to some point and none after it
  const bool upToTheString = last == "value " + std::to_string(counter) && (pair == counter || pair == counter - 1);
  // Each round writes counter, string, then pair. A cut after the counter of round 321 leaves 321,
  // "value 320" and 320; a cut after the string leaves 321, "value 321" and 320. A pair ahead of
  // the string would mean calls landed out of order.
  const bool upToTheCounter = last == "value " + std::to_string(counter - 1) && pair == counter - 1;
  EXPECT_TRUE(upToTheString || upToTheCounter) << counter << ", " << last << ", " << pair;
}

// A journal left next to a bad file belongs to it: it goes aside with it rather than
// being thrown away when the new store starts.
TEST(SettingsStoreFile, AJournalNextToABadFileGoesAsideWithIt) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  const std::string journal = RandomBytes(5000);
  WriteBytes(path, "volume=7\n");
  WriteBytes(path + "-wal", journal);

  LogLines log;
  auto store = SettingsStore::Open(path, log.Fn());
  EXPECT_EQ(log.lines.size(), 1u);
  // Writing first puts the new store to use under the same path before the old journal's bytes are
  // checked.
  store->SetInt("fresh", 1);
  EXPECT_EQ(store->GetInt("fresh", 0), 1);

  const auto aside = SetAsideCopies(dir.Path());
  // One copy is counted although two files moved: the journal is found by adding "-wal" to the
  // copy's name, so the pair still belongs together.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), "volume=7\n");
  EXPECT_TRUE(ReadBytes(aside[0] + "-wal") == journal);
}

}  // namespace
