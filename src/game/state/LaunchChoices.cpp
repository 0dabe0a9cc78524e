/*
 * Packs launch requests into the string map of launch options and unpacks them again. Each Read
 * function undoes its writer's encoding, so the key names and the type letter must stay the same
 * on both sides. Without launch options the readers return their empty defaults.
 */
#include "game/state/LaunchChoices.h"

#include <cstdlib>
#include <string>
#include <variant>

namespace game {

namespace {
constexpr const char* kComputerForPlayerOne = "ai-p1";
// "set:KEY" holds "i" and the number, or "s" and the text
constexpr const char* kSetPrefix = "set:";
constexpr size_t kSetPrefixLength = 4;
}

void SetComputerForPlayerOne(engine::LaunchOptions& options, int level) {
  options[kComputerForPlayerOne] = std::to_string(level);
}

ComputerForPlayerOne ReadComputerForPlayerOne(const engine::Services& svc) {
  ComputerForPlayerOne c;
  if (!svc.launch) return c;
  auto it = svc.launch->find(kComputerForPlayerOne);
  if (it == svc.launch->end()) return c;
  c.on = true;
  // Text that is not a number becomes 0, which is the easy level, not -1.
  c.level = std::atoi(it->second.c_str());
  return c;
}

void AddLaunchSetting(engine::LaunchOptions& options, const LaunchSetting& setting) {
  const auto& [key, value] = setting;
  if (const int* i = std::get_if<int>(&value))
    options[kSetPrefix + key] = "i" + std::to_string(*i);
  else
    options[kSetPrefix + key] = "s" + std::get<std::string>(value);
}

std::vector<LaunchSetting> ReadLaunchSettings(const engine::Services& svc) {
  std::vector<LaunchSetting> settings;
  if (!svc.launch) return settings;
  // The map is sorted by key, so the prefixed entries lie together and the first other name ends
  // them.
  for (auto it = svc.launch->lower_bound(kSetPrefix); it != svc.launch->end(); ++it) {
    const std::string& name = it->first;
    if (name.compare(0, kSetPrefixLength, kSetPrefix) != 0) break;
    const std::string& text = it->second;
    // An empty text has no type letter, and substr(1) would throw on it; an empty string setting
    // is "s" and passes.
    if (text.empty()) continue;
    std::string key = name.substr(kSetPrefixLength);
    if (text[0] == 'i')
      settings.push_back({key, std::atoi(text.c_str() + 1)});
    else
      settings.push_back({key, text.substr(1)});
  }
  return settings;
}

}  // namespace game
