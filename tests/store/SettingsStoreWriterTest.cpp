// The store's writes wait for the disk on a thread of their own: these check that what the
// game's thread sees and what the file ends up with are what the calls made, in their order.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreLayer.h"
#include "engine/store/StoreWriter.h"
#include "store/StoreTestSupport.h"

namespace {

using engine::SettingsStore;
using store_test::EditByHand;
using store_test::FileRows;
using store_test::LogLines;
using store_test::TempDir;

// What the calls should leave, in the form FileRows reads the file.
using Rows = std::map<std::string, std::string>;

std::string SeenByTheStore(const SettingsStore& store, const std::string& key) {
  switch (store.KindOf(key)) {
    case SettingsStore::kInt:
      return "i:" + std::to_string(store.GetInt(key, 0));
    case SettingsStore::kString:
      return "s:" + store.GetString(key, "");
    default:
      return "";
  }
}

// Hundreds of calls in a row, far faster than the disk syncs, so most of them are queued
// while the writer is busy with earlier ones: keys change kind, are rewritten, go with a
// DeleteAll and come back, and some travel in groups. Every read right after a call must
// already see it.
void Burst(SettingsStore& store, Rows& model, int round) {
  for (int i = 0; i < 300; ++i) {
    const std::string key = "k" + std::to_string(i % 17);
    const int n = round * 1000 + i;
    switch (i % 4) {
      case 0:
        store.SetInt(key, n);
        model[key] = "i:" + std::to_string(n);
        break;
      case 1:
        store.SetString(key, "v" + std::to_string(n));
        model[key] = "s:v" + std::to_string(n);
        break;
      case 2:
        store.SetValues({{key, n}, {"group", "g" + std::to_string(n)}, {"groupCount", n}});
        model[key] = "i:" + std::to_string(n);
        model["group"] = "s:g" + std::to_string(n);
        model["groupCount"] = "i:" + std::to_string(n);
        break;
      case 3:
        if (i % 100 == 51) {
          store.DeleteAll();
          model.clear();
        } else {
          store.SetInt("counter", n);
          model["counter"] = "i:" + std::to_string(n);
        }
        break;
    }
    for (const char* seen : {"counter", "group"}) {
      const auto it = model.find(seen);
      ASSERT_EQ(SeenByTheStore(store, seen), it == model.end() ? "" : it->second) << "call " << i;
    }
    ASSERT_EQ(SeenByTheStore(store, key), model.count(key) ? model[key] : "") << "call " << i;
  }
}

TEST(SettingsStoreWriter, TheFileEndsWithWhatTheCallsLeftInTheirOrder) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  Rows model;
  {
    auto store = SettingsStore::Open(path, log.Fn());
    Burst(*store, model, 1);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(FileRows(path), model) << "after Flush, with the store still open";
    Burst(*store, model, 2);
  }
  EXPECT_EQ(FileRows(path), model) << "once the store is closed";
  auto reopened = SettingsStore::Open(path, log.Fn());
  for (const auto& [key, row] : model) EXPECT_EQ(SeenByTheStore(*reopened, key), row) << key;
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

// A refusal found by the writer comes out of the next call the game makes, a read too, on
// the game's own thread (LogLines fails a line logged on any other).
TEST(SettingsStoreWriter, ARefusalIsToldOnceByTheOwnersNextCall) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  LogLines log;
  auto store = SettingsStore::Open(path, log.Fn());
  store->SetInt("level", 1);
  ASSERT_TRUE(store->Flush());
  EditByHand(path,
             "CREATE TRIGGER frozen BEFORE INSERT ON settings "
             "BEGIN SELECT RAISE(ABORT, 'settings are frozen'); END;");

  EXPECT_TRUE(store->SetInt("level", 2));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (log.lines.empty() && std::chrono::steady_clock::now() < giveUp) {
    EXPECT_EQ(store->GetInt("level", 0), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("'level'"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(store->ReadOnly());
  EXPECT_FALSE(store->SetInt("level", 4));
  EXPECT_FALSE(store->Flush());
  store.reset();
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(FileRows(path), (Rows{{"level", "i:1"}}));
}

// Where no thread can be started the writer commits inside Queue: each call is in the file
// when Queue returns, and a refusal is ready to be taken at once.
TEST(SettingsStoreWriter, WithoutAThreadEachCallIsInTheFileWhenQueueReturns) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string path = dir.File("settings.db");
  engine::StoreFileOpen opened = engine::OpenStoreFile(path);
  ASSERT_EQ(opened.state, engine::StoreFileState::Ready) << opened.reason;
  engine::StoreWriter writer(std::make_unique<engine::StoreLayer>(opened.db), path, false);
  using engine::StoredValue;
  writer.Queue({false, {{"level", StoredValue::Int(1)}}});
  EXPECT_EQ(FileRows(path), (Rows{{"level", "i:1"}}));
  writer.Queue({false, {{"level", StoredValue::Int(2)}, {"name", StoredValue::Text("Ann")}}});
  EXPECT_EQ(FileRows(path), (Rows{{"level", "i:2"}, {"name", "s:Ann"}}));
  writer.Queue({true, {}});
  EXPECT_EQ(FileRows(path), Rows{});
  EXPECT_FALSE(writer.HasReports());
  EXPECT_TRUE(writer.Flush());

  EditByHand(path,
             "CREATE TRIGGER frozen BEFORE INSERT ON settings "
             "BEGIN SELECT RAISE(ABORT, 'settings are frozen'); END;");
  writer.Queue({false, {{"level", StoredValue::Int(3)}}});
  ASSERT_TRUE(writer.HasReports());
  const auto reports = writer.TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].stopsSaving);
  EXPECT_NE(reports[0].line.find("'level'"), std::string::npos) << reports[0].line;
  EXPECT_FALSE(writer.Flush());
  writer.Finish();
  EXPECT_EQ(FileRows(path), Rows{});
}

}  // namespace
