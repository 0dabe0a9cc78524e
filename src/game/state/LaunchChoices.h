#pragma once
// What a harness may ask of the game at launch, beside the stored settings: the command
// line's --ai-p1 hands player one to the computer as well.
#include "engine/core/Services.h"

namespace game {

struct ComputerForPlayerOne {
  bool on = false;
  int level = -1;  // -1: the stored difficulty; else 0 easy, 1 normal, 2 hard
};

void SetComputerForPlayerOne(engine::LaunchOptions& options, int level);
ComputerForPlayerOne ReadComputerForPlayerOne(const engine::Services& svc);

}  // namespace game
