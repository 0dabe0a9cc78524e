/*
 * Enters the about and ad screen managers into the registry, without fields, as both find their
 * objects by name in Start.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/about/AboutMenuManagerBehavior.h"
#include "game/menus/about/AdSceneManagerBehavior.h"

namespace game {

void RegisterAboutAndAds(engine::ComponentRegistry& r) {
  r.Register<AboutMenuManagerBehavior>();
  r.Register<AdSceneManagerBehavior>();
}

}  // namespace game
