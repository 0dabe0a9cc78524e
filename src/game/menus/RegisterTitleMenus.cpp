/*
 * Enters the title screen manager, the duel menu and its number popup into the registry, with the
 * fields that can be set by name.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/duel/DuelMenuBehavior.h"
#include "game/menus/duel/PopupNumbersBehavior.h"
#include "game/menus/title/TitleManagerBehavior.h"

namespace game {

void RegisterTitleMenus(engine::ComponentRegistry& r) {
  r.Register<TitleManagerBehavior>()
      .Field("PopupYesNo", &TitleManagerBehavior::PopupYesNo)
      .Field("PopupSingle", &TitleManagerBehavior::PopupSingle);
  // PopupNumbers is the only field set by name here; the popup's own buttons and number are fields
  // of PopupNumbersBehavior, registered next.
  r.Register<DuelMenuBehavior>().Field("PopupNumbers", &DuelMenuBehavior::PopupNumbers);
  r.Register<PopupNumbersBehavior>()
      .Field("Buttons", &PopupNumbersBehavior::Buttons)
      .Field("ButtonDel", &PopupNumbersBehavior::ButtonDel)
      .Field("Number", &PopupNumbersBehavior::Number);
}

}  // namespace game
