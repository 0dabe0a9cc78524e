/*
 * Enters the character and map selection components into the registry: a manager, a button and a
 * touch controller for each screen. The managers and buttons get named fields, while the touch
 * controllers have none. The names are the link to the data, so renaming a member is harmless as
 * long as its string stays the same.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/selection/CharSelButtonBehavior.h"
#include "game/menus/selection/CharSelManagerBehavior.h"
#include "game/menus/selection/CharSelTouchControlerBehavior.h"
#include "game/menus/selection/MapSelButtonBehavior.h"
#include "game/menus/selection/MapSelManagerBehavior.h"
#include "game/menus/selection/MapSelTouchControlerBehavior.h"
#include "game/state/Enums.h"

namespace game {

void RegisterSelection(engine::ComponentRegistry& r) {
  // One list serves both button types, so a sound name means the same number on either screen.
  const EnumNames sounds = {{"MenuBipSelect", 0}, {"MenuBipConfirm", 1}};
  r.Register<CharSelManagerBehavior>()
      .Field("CharactersSprites", &CharSelManagerBehavior::CharactersSprites)
      .Field("GameModeSprites", &CharSelManagerBehavior::GameModeSprites);
  // C1 to C6 take 0 to 5 and Confirm follows at 6; a character added between them would shift
  // Confirm, here and in the enum.
  r.Register<CharSelButtonBehavior>()
      .Enum("Player", &CharSelButtonBehavior::Player, kCurrentPlayerNames)
      .Enum("Action", &CharSelButtonBehavior::Action,
            {{"C1", 0}, {"C2", 1}, {"C3", 2}, {"C4", 3}, {"C5", 4}, {"C6", 5}, {"Confirm", 6}})
      .Field("SpriteOn", &CharSelButtonBehavior::SpriteOn)
      .Field("SpriteOff", &CharSelButtonBehavior::SpriteOff)
      .Enum("ButtonSound", &CharSelButtonBehavior::ButtonSound, sounds);
  r.Register<CharSelTouchControlerBehavior>();
  r.Register<MapSelManagerBehavior>().Field("MapTemplates", &MapSelManagerBehavior::MapTemplates);
  // Confirm is 2 here but 6 on the character buttons, so the two Action lists cannot be shared.
  r.Register<MapSelButtonBehavior>()
      .Enum("Player", &MapSelButtonBehavior::Player, kCurrentPlayerNames)
      .Enum("Action", &MapSelButtonBehavior::Action, {{"Left", 0}, {"Right", 1}, {"Confirm", 2}})
      .Field("SpriteOn", &MapSelButtonBehavior::SpriteOn)
      .Field("SpriteOff", &MapSelButtonBehavior::SpriteOff)
      .Field("KeepState", &MapSelButtonBehavior::KeepState)
      .Enum("ButtonSound", &MapSelButtonBehavior::ButtonSound, sounds);
  r.Register<MapSelTouchControlerBehavior>();
}

}  // namespace game
