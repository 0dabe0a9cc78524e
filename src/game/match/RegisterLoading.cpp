/*
 * Registers the GameLoadingManager component type and exposes three of its members under string
 * names, which do not follow a rename of the C++ members.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/match/loading/GameLoadingManager.h"

namespace game {

void RegisterLoadingScreen(engine::ComponentRegistry& r) {
  r.Register<GameLoadingManager>()
      .Field("MapTemplates", &GameLoadingManager::MapTemplates)
      .Field("CharactersSprites", &GameLoadingManager::CharactersSprites)
      .Field("GameModeSprites", &GameLoadingManager::GameModeSprites);
}

}  // namespace game
