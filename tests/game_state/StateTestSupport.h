#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"

namespace state_test {

// An in-memory store, a seeded random source and a log that keeps its lines. The store's
// own complaints go to storeLog so that logLines holds only what the game wrote.
struct Harness {
  std::vector<std::string> storeLog;
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory(
      [this](const std::string& line) { storeLog.push_back(line); });
  engine::Random random{7};
  std::vector<std::string> logLines;
  engine::Services svc;

  Harness() {
    svc.store = store.get();
    svc.random = &random;
    svc.log = [this](const std::string& line) { logLines.push_back(line); };
  }
};

}  // namespace state_test
