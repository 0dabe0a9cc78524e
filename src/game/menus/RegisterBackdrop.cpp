/*
 * Enters the backdrop, screen edge and splash components into the component registry, tying each
 * settable member to a field name. A member left out here cannot be set by name through this
 * registration and keeps its default from the class.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/backdrop/MagnetScreenBorder.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/menus/backdrop/ScanLinesBehaviours.h"
#include "game/menus/backdrop/ScreenFrameBehavior.h"
#include "game/menus/splash/SplashScreenManagerBehavior.h"

namespace game {

void RegisterBackdropAndSplash(engine::ComponentRegistry& r) {
  r.Register<MenuBackgroundBehavior>()
      .Field("ScrollSpeed", &MenuBackgroundBehavior::ScrollSpeed)
      .Field("IsAdSceneBackground", &MenuBackgroundBehavior::IsAdSceneBackground);
  // The numbers have to match the enum values in MagnetScreenBorder.h: BotBorder is 2 in both, and
  // a different number here would send the element to another edge.
  r.Register<MagnetScreenBorder>()
      .Enum("VerticalSide", &MagnetScreenBorder::VerticalSide, {{"None", 0}, {"TopBorder", 1}, {"BotBorder", 2}})
      .Enum("HorizontalSide", &MagnetScreenBorder::HorizontalSide, {{"None", 0}, {"LeftBorder", 1}, {"RightBorder", 2}})
      .Enum("Type", &MagnetScreenBorder::Type, {{"NonText", 0}, {"Text", 1}});
  r.Register<ScanLinesBehaviours>();
  r.Register<ScreenFrameBehavior>()
      .Field("TileSize", &ScreenFrameBehavior::TileSize)
      .Field("RimWidth", &ScreenFrameBehavior::RimWidth);
  r.Register<SplashScreenManagerBehavior>();
}

}  // namespace game
