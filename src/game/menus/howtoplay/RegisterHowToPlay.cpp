#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterHowToPlay(engine::ComponentRegistry&) {}

}  // namespace game
