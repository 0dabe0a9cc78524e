/*
 * Tells the component registry which menu components content may create and which of their members
 * it may set. Each chain ties a name used in content to a member pointer, and enums also carry a
 * table from word to number. The strings are therefore a contract with the content: renaming a
 * member is harmless, renaming its string is not.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/ui/BackButtonBehavior.h"
#include "game/ui/ConfirmButtonContainer.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/GenericMenuTouchControleBehavior.h"
#include "game/ui/GenericNeverDestroy.h"
#include "game/ui/GenericPopupBehavior.h"
#include "game/ui/MenuFocusBehavior.h"
#include "game/ui/MenuSystemBehavior.h"

namespace game {

void RegisterUi(engine::ComponentRegistry& r) {
  // One table serves both MenuFocusBehavior::Keys and MenuSystemBehavior::FocusPlayer. Awake
  // copies the second into the first, so the same words must mean the same values in both.
  const std::vector<std::pair<std::string, int>> focusKeys = {{"PlayerOne", 0}, {"PlayerTwo", 1}, {"Both", 2}};
  r.Register<GenericMenuButtonBehavior>()
      .Enum("Action", &GenericMenuButtonBehavior::Action, {{"GoTo", 0}, {"DoDelegate", 1}})
      .Field("SpriteOn", &GenericMenuButtonBehavior::SpriteOn)
      .Field("SpriteOff", &GenericMenuButtonBehavior::SpriteOff)
      .Field("NextSceneName", &GenericMenuButtonBehavior::NextSceneName)
      .Field("KeepState", &GenericMenuButtonBehavior::KeepState)
      .Enum("ButtonSound", &GenericMenuButtonBehavior::ButtonSound, {{"MenuBipGoTo", 0}, {"NoSound", 1}});
  r.Register<GenericMenuManagerBehavior>()
      .Field("BackSceneName", &GenericMenuManagerBehavior::BackSceneName)
      .Field("NoBackScene", &GenericMenuManagerBehavior::NoBackScene);
  // This type and the four after it up to GenericNeverDestroy are registered by type alone, with
  // no fields named here.
  r.Register<GenericMenuTouchControleBehavior>();
  r.Register<GenericPopupBehavior>();
  r.Register<BackButtonBehavior>();
  r.Register<ConfirmButtonContainer>();
  r.Register<GenericNeverDestroy>();
  r.Register<MenuFocusBehavior>()
      .Enum("Keys", &MenuFocusBehavior::Keys, focusKeys)
      .Field("Prefix", &MenuFocusBehavior::Prefix)
      .Field("Skip", &MenuFocusBehavior::Skip)
      .Field("FrameSprite", &MenuFocusBehavior::FrameSprite)
      .Field("ShadeSprite", &MenuFocusBehavior::ShadeSprite)
      .Field("FrameColor", &MenuFocusBehavior::FrameColor)
      .Field("Margin", &MenuFocusBehavior::Margin)
      .Field("Thickness", &MenuFocusBehavior::Thickness);
  // In a menu-system tree these values win: MenuSystemBehavior::Awake overwrites BackSceneName and
  // NoBackScene on a manager child, even when the root only holds its defaults.
  r.Register<MenuSystemBehavior>()
      .Field("BackSceneName", &MenuSystemBehavior::BackSceneName)
      .Field("NoBackScene", &MenuSystemBehavior::NoBackScene)
      .Field("Touch", &MenuSystemBehavior::Touch)
      .Field("Focus", &MenuSystemBehavior::Focus)
      .Enum("FocusPlayer", &MenuSystemBehavior::FocusPlayer, focusKeys)
      .Field("FocusPrefix", &MenuSystemBehavior::FocusPrefix)
      .Field("FocusSkip", &MenuSystemBehavior::FocusSkip)
      .Field("ReadyScenes", &MenuSystemBehavior::ReadyScenes);
}

}  // namespace game
