#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A stand-in for a menu that is not built yet: a touch or a key anywhere goes to NextScene,
// or without one straight back into a duel on the court that was just played.
class PlaceholderMenuBehavior : public engine::ComponentOf<PlaceholderMenuBehavior> {
 public:
  static constexpr const char* kTypeName = "PlaceholderMenuBehavior";

  // Where a touch or a key leads; empty: back into a duel on the court just played.
  std::string NextScene;

  void Update() override;

  // The stored "SelectedMap"; a number out of 1..6 gives the first court.
  int CourtNumber() const;
  // "Map" + that number in two digits.
  std::string CourtScene() const;

 private:
  bool _leaving = false;
};

}  // namespace game
