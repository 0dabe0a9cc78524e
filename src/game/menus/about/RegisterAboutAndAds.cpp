#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game {

void RegisterAboutAndAds(engine::ComponentRegistry&) {}

}  // namespace game
