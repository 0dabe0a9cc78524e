#include "game/state/LaunchChoices.h"

#include <cstdlib>
#include <string>

namespace game {

namespace {
constexpr const char* kComputerForPlayerOne = "ai-p1";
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
  c.level = std::atoi(it->second.c_str());
  return c;
}

}  // namespace game
