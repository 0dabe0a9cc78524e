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
  // The scenes this menu most often opens: where pictures are drawn when first shown (a
  // browser), theirs are drawn while it is up, once its own entrance has played.
  std::vector<std::string> ReadyScenes;
  static constexpr double kReadySeconds = 0.6;

  void Awake() override;
  void Start() override;
  // The texts of the scenes to ready, which name their pictures.
  std::vector<std::string> ReadyTexts() const;

 private:
  void ReadyTheNextScenes();
};

}  // namespace game
