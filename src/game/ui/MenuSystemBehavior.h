#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/MenuFocusBehavior.h"

namespace game {

// The root of the menu-system template: a scene sets its menu's choices here, in one place,
// and they are handed to the template's "$GenericMenuManager", touch dispatcher and
// "$MenuFocus" as the scene wakes (content overrides only reach a template's root).
class MenuSystemBehavior : public engine::ComponentOf<MenuSystemBehavior> {
 public:
  static constexpr const char* kTypeName = "MenuSystemBehavior";

  std::string BackSceneName;
  bool NoBackScene = false;
  bool Touch = true;  // false: the screen brings a dispatcher of its own
  bool Focus = true;  // false: no key focus (or the screen places its own)
  FocusKeys FocusPlayer = FocusKeys::Both;
  std::string FocusPrefix;
  std::vector<std::string> FocusSkip;

  void Awake() override;
};

}  // namespace game
