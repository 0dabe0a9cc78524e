/*
 * Tests of a key-value store kept in an SQLite file, run through its public calls. Tests about
 * saving open a store on a file in a temporary folder, let it go out of scope so that it closes,
 * then open the path again, because reads in the first session see changes the file may not hold
 * yet. A second SQLite connection plants bad rows, adds a trigger or holds a lock. Log lines are
 * counted as strictly as values, since the store reports trouble there while its reads fall back
 * to the caller's default.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <string>

#include "engine/store/SettingsStore.h"
#include "store/StoreTestSupport.h"

namespace {

using engine::SettingsStore;
using store_test::EditByHand;
using store_test::LogLines;
using store_test::TempDir;

TEST(SettingsStore, AbsentKeysGiveTheDefault) {
  auto store = SettingsStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("volume", 7), 7);
  EXPECT_EQ(store->GetString("name", "Player"), "Player");
  EXPECT_FALSE(store->HasKey("volume"));
  EXPECT_EQ(store->KindOf("volume"), SettingsStore::kAbsent);
  EXPECT_TRUE(store->InMemory());
}

// The inner braces close the first store, so the reads further down come from the file. Both
// sessions share one log, and the last check covers them together.
TEST(SettingsStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    EXPECT_EQ(store->Path(), path);
    EXPECT_FALSE(store->InMemory());
    EXPECT_TRUE(store->SetInt("max", INT_MAX));
    EXPECT_FALSE(store->ReadOnly());
    store->SetInt("min", INT_MIN);
    store->SetInt("zero", 0);
    store->SetString("name", "Ana");
    store->SetString("empty", "");
    // The explicit length keeps the embedded zero byte: built from the bare literal, the string
    // would stop after "a". The last two bytes are not valid UTF-8, so the text has to come back
    // byte for byte.
    store->SetString("bytes", std::string("a\0b\xff\xfe", 5));
    store->SetInt("max", INT_MAX);  // rewriting a key keeps one row
  }
  auto store = SettingsStore::Open(path, log.Fn());
  EXPECT_EQ(store->GetInt("max", 1), INT_MAX);
  EXPECT_EQ(store->GetInt("min", 1), INT_MIN);
  // The default differs from the stored value here and in the empty string check, so a lost key
  // can't pass for a saved one.
  EXPECT_EQ(store->GetInt("zero", 1), 0);
  EXPECT_EQ(store->GetString("name", "?"), "Ana");
  EXPECT_EQ(store->GetString("empty", "?"), "");
  EXPECT_EQ(store->GetString("bytes", "?"), std::string("a\0b\xff\xfe", 5));
  EXPECT_EQ(store->KindOf("max"), SettingsStore::kInt);
  EXPECT_EQ(store->KindOf("name"), SettingsStore::kString);
  EXPECT_TRUE(log.lines.empty());
}

// A key holds one value of one kind. The kind is checked in both directions, so a leftover of the
// earlier kind would show.
TEST(SettingsStore, WritingTheOtherKindReplacesTheKey) {
  auto store = SettingsStore::OpenInMemory();
  store->SetInt("slot", 3);
  store->SetString("slot", "three");
  EXPECT_EQ(store->KindOf("slot"), SettingsStore::kString);
  EXPECT_EQ(store->GetString("slot", "?"), "three");
  store->SetInt("slot", 4);
  EXPECT_EQ(store->KindOf("slot"), SettingsStore::kInt);
  EXPECT_EQ(store->GetInt("slot", 0), 4);
}

TEST(SettingsStore, ReadingTheWrongKindGivesTheDefaultAndOneLogLine) {
  LogLines log;
  auto store = SettingsStore::OpenInMemory(log.Fn());
  store->SetString("text", "hello");
  store->SetInt("number", 5);

  EXPECT_EQ(store->GetInt("text", -1), -1);
  // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
  // an empty log.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("'text'"), std::string::npos) << log.lines[0];

  EXPECT_EQ(store->GetString("number", "fallback"), "fallback");
  EXPECT_EQ(log.lines.size(), 2u);
  // the values themselves are untouched
  EXPECT_EQ(store->GetString("text", ""), "hello");
  // Reads of the right kind add no line, so the count stays at the two mismatches.
  EXPECT_EQ(store->GetInt("number", 0), 5);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SettingsStore, DeleteAllRemovesEveryKeyForGood) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  {
    auto store = SettingsStore::Open(path, nullptr);
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    // Written after DeleteAll in the same session: if the clearing reached the file later than
    // this write, the key would be gone on reopening.
    store->SetInt("after", 9);  // the store stays usable
  }
  auto store = SettingsStore::Open(path, nullptr);
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetString("b", "none"), "none");
  EXPECT_EQ(store->GetInt("after", 0), 9);
}

TEST(SettingsStore, SqlLookingKeysAndValuesRoundTripUntouched) {
  const std::string cases[] = {
      "'; DROP TABLE settings; --",
      "\"quoted\" and 'single'",
      "key' OR '1'='1",
      "?1 ?2 :name @x $y",
      "%_ LIKE wildcards _%",
      "\\n not a newline",
      "line\nbreak\ttab",
      "ünïcødé ⚽",
      "",
  };
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  {
    auto store = SettingsStore::Open(path, nullptr);
    for (const std::string& text : cases) {
      // Each text serves as key and as value, then as part of a longer key, so both places are
      // tried with quotes and SQL placeholders.
      store->SetString(text, text);
      store->SetString("value-of:" + text, text);
    }
    // Written last, to show the table still takes and returns rows after the DROP TABLE text went
    // through.
    store->SetInt("canary", 1);
  }
  LogLines log;
  auto store = SettingsStore::Open(path, log.Fn());
  for (const std::string& text : cases) {
    EXPECT_EQ(store->GetString(text, "<missing>"), text) << "key " << text;
    EXPECT_EQ(store->GetString("value-of:" + text, "<missing>"), text);
  }
  EXPECT_EQ(store->GetInt("canary", 0), 1);
  // One stored key begins with these three letters and another holds LIKE wildcards, yet a lookup
  // needs the whole key to match.
  EXPECT_FALSE(store->HasKey("key"));  // no pattern matching on keys
  EXPECT_TRUE(log.lines.empty());
}

// Rows that no SetInt/SetString would write, as a hand edit of the file might leave them.
TEST(SettingsStore, HandEditedValuesReadAsTheDefaultWithOneLogLine) {
  // The SQL fills the columns key, kind, ivalue and svalue in that order. Kind 1 is an int and 2 a
  // string; asInt picks the getter that has to reject the row.
  struct Case {
    const char* name;
    const char* sql;
    bool asInt;
  };
  // The int range ends at -2147483648, so -2147483649 misses it by one. The rows of unknown kind
  // carry usable values in both columns, so the kind alone must cause the default.
  const Case cases[] = {
      {"too big", "INSERT INTO settings VALUES('k', 1, 1000000000000, NULL)", true},
      {"too small", "INSERT INTO settings VALUES('k', 1, -2147483649, NULL)", true},
      {"fraction", "INSERT INTO settings VALUES('k', 1, 2.5, NULL)", true},
      {"real too big", "INSERT INTO settings VALUES('k', 1, 1e300, NULL)", true},
      {"words in the int", "INSERT INTO settings VALUES('k', 1, 'seven', NULL)", true},
      {"null int", "INSERT INTO settings VALUES('k', 1, NULL, NULL)", true},
      {"unknown kind", "INSERT INTO settings VALUES('k', 9, 5, 'five')", true},
      {"null string", "INSERT INTO settings VALUES('k', 2, NULL, NULL)", false},
      {"blob string", "INSERT INTO settings VALUES('k', 2, NULL, x'00ff')", false},
      {"unknown kind string", "INSERT INTO settings VALUES('k', 0, 5, 'five')", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("settings.db");
    // The temporary store closes at the end of this statement, leaving a file with the settings
    // table for the INSERT to use.
    SettingsStore::Open(path, nullptr);
    EditByHand(path, c.sql);

    LogLines log;
    auto store = SettingsStore::Open(path, log.Fn());
    // Opening does not report the bad row; the single line counted below comes from reading it.
    ASSERT_TRUE(log.lines.empty()) << log.lines[0];
    if (c.asInt) {
      EXPECT_EQ(store->GetInt("k", 42), 42);
    } else {
      EXPECT_EQ(store->GetString("k", "default"), "default");
    }
    EXPECT_EQ(log.lines.size(), 1u);
    // A row with an unreadable value still counts as present, unlike an absent key, which gives
    // the default without being there.
    EXPECT_TRUE(store->HasKey("k"));
    store->SetInt("k", 3);  // a good write repairs the key
    EXPECT_EQ(store->GetInt("k", 42), 3);
  }
}

// Another connection holding the write lock for longer than the store waits, as another
// copy of the game in the middle of a write would.
class HeldLock {
 public:
  // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first
  // statement. The checks are EXPECT because ASSERT can't be used in a constructor.
  explicit HeldLock(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~HeldLock() { Release(); }
  // Safe to call twice: the null pointer marks the lock as given up, so the destructor does
  // nothing after an explicit release. The transaction wrote nothing, so the rollback leaves the
  // file as it was.
  void Release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(SettingsStore, ALockDelaysChangesInOrderAndSaysSoOnce) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    store->SetInt("level", 1);
    store->SetString("name", "Ana");
    // Puts both values in the file before the lock is taken, so "name" is really there for the
    // delayed DeleteAll to remove.
    ASSERT_TRUE(store->Flush());

    // Declared after the store, so if an ASSERT leaves early the lock is released before the store
    // closes.
    HeldLock lock(path);
    EXPECT_TRUE(store->SetInt("level", 2)) << "accepted: the lock only delays it";
    EXPECT_EQ(store->GetInt("level", 0), 2) << "the session sees its change at once";
    EXPECT_FALSE(store->Flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'level'"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.lines.size(), 1u) << "the same lock is not told twice";
    EXPECT_FALSE(store->ReadOnly()) << "a lock passes";
    EXPECT_FALSE(store->HasKey("name"));

    lock.Release();
    EXPECT_TRUE(store->SetInt("level", 3));
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log.lines.size(), 1u);
  }
  // the delayed changes landed ahead of the later one, DeleteAll after the level
  auto reopened = SettingsStore::Open(path, log.Fn());
  // The file held level 1 and a name, then received level 2, DeleteAll and level 3. DeleteAll
  // landing last would give 0 here, and a dropped one would leave the name.
  EXPECT_EQ(reopened->GetInt("level", 0), 3);
  EXPECT_FALSE(reopened->HasKey("name"));
}

TEST(SettingsStore, ALockThatOutlastsTheSessionCostsItsLastChangesWithALine) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  // The temporary closes here, so level 1 is saved before the lock is taken.
  SettingsStore::Open(path, nullptr)->SetInt("level", 1);
  LogLines log;
  // Outside the inner braces, so the lock is still held while the store closes and gives up its
  // queue.
  HeldLock lock(path);
  {
    auto store = SettingsStore::Open(path, log.Fn());
    ASSERT_FALSE(store->InMemory());
    store->SetInt("level", 2);
    store->SetValues({{"sets", 1}, {"score", 0}});
  }
  ASSERT_EQ(log.lines.size(), 2u);
  // Changes are counted by call: one SetInt and one SetValues make 2, though three values are
  // lost.
  EXPECT_NE(log.lines[1].find("the last 2 changes"), std::string::npos) << log.lines[1];
  lock.Release();
  auto reopened = SettingsStore::Open(path, log.Fn());
  EXPECT_EQ(reopened->GetInt("level", 0), 1);
  EXPECT_FALSE(reopened->HasKey("sets"));
}

// A set's counts and the score it clears are written together: a kill or a refused row
// between two of them would leave a saved match that counts the set twice.
TEST(SettingsStore, ValuesWrittenTogetherLandTogetherOrNotAtAll) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    EXPECT_TRUE(store->SetValues({{"sets", 1}, {"score", 0}, {"server", std::string("PlayerTwo")}}));
  }
  // a row the file refuses, and only that one
  EditByHand(path,
             "CREATE TRIGGER no_bonus BEFORE INSERT ON settings WHEN NEW.key = 'bonus' "
             "BEGIN SELECT RAISE(ABORT, 'no bonus'); END;");
  {
    auto store = SettingsStore::Open(path, log.Fn());
    ASSERT_FALSE(store->ReadOnly());
    // queued at once, so the writer may well take all three into one transaction
    store->SetInt("before", 1);
    // The trigger lets the "sets" row through and aborts on "bonus", so the group has to be undone
    // as a whole: the file keeps sets at 1 while the session reads 2.
    EXPECT_TRUE(store->SetValues({{"sets", 2}, {"bonus", 5}})) << "accepted: the file refuses it later";
    store->SetInt("after", 3);
    // Waits for the writer's outcome, so the refusal is known before the read-only flag and the
    // log are checked.
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->ReadOnly()) << "a refused row is the file refusing changes";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'sets' and the values saved with it"), std::string::npos) << log.lines[0];
    EXPECT_EQ(store->GetInt("sets", -1), 2) << "the session keeps every value";
    EXPECT_EQ(store->GetInt("bonus", -1), 5);
    EXPECT_EQ(store->GetInt("after", -1), 3);
  }
  // Closing a store that has already reported the refusal adds no second line.
  EXPECT_EQ(log.lines.size(), 1u);
  auto reopened = SettingsStore::Open(path, log.Fn());
  EXPECT_EQ(reopened->GetInt("before", -1), 1) << "a call ahead of the refused one is kept";
  EXPECT_EQ(reopened->GetInt("sets", -1), 1) << "the value before the refused one was not saved alone";
  EXPECT_FALSE(reopened->HasKey("after")) << "nothing is saved after a refusal";
  EXPECT_EQ(reopened->GetInt("score", -1), 0);
  EXPECT_FALSE(reopened->HasKey("bonus"));
  EXPECT_EQ(reopened->GetString("server", ""), "PlayerTwo");
}

}  // namespace
