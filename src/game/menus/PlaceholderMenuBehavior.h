#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A stand-in for a screen that is not built yet: a touch or a key anywhere goes to NextScene,
// or without one to the menu the last match came from (the challenges after a challenge or a
// tournament, the character selection after a duel).
class PlaceholderMenuBehavior : public engine::ComponentOf<PlaceholderMenuBehavior> {
 public:
  static constexpr const char* kTypeName = "PlaceholderMenuBehavior";

  std::string NextScene;

  void Update() override;
  std::string Destination() const;

 private:
  bool _leaving = false;
};

}  // namespace game
