#pragma once
// What a harness may ask of the game at launch, beside the stored settings: the command
// line's --ai-p1 hands player one to the computer as well, and the settings it wrote with
// --set are named again so that wiping an earlier install's store cannot lose them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Services.h"
#include "engine/store/SettingsStore.h"

namespace game {

struct ComputerForPlayerOne {
  bool on = false;
  int level = -1;  // -1: the stored difficulty; else 0 easy, 1 normal, 2 hard
};

void SetComputerForPlayerOne(engine::LaunchOptions& options, int level);
ComputerForPlayerOne ReadComputerForPlayerOne(const engine::Services& svc);

using LaunchSetting = std::pair<std::string, engine::SettingsStore::Value>;
// One setting this launch was asked to write; a key given twice keeps the later value.
void AddLaunchSetting(engine::LaunchOptions& options, const LaunchSetting& setting);
// Every setting this launch was asked to write, by key.
std::vector<LaunchSetting> ReadLaunchSettings(const engine::Services& svc);

}  // namespace game
