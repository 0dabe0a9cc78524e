#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

// The map screen, on "$MapSelManager": a carousel of court cards stepped by arrows, one
// shared choice stored at every step, and a confirmation per player before the match loads.
class MapSelManagerBehavior : public engine::ComponentOf<MapSelManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "MapSelManagerBehavior";

  // Picture per map number, 0 = random; its length is how many maps the carousel cycles through.
  std::vector<engine::SpriteRef> MapTemplates;

  void Start() override;

  // Left steps back, anything else forward.
  void ChangeSelectedMap(Direction direction);
  void Confirm(int player);
  engine::Routine InitiateLeft(bool firstTime);
  engine::Routine InitiateRight();
  engine::Routine ChangeMapInfo(int map);
  void DisableButtons();
  void EnableButtons();
  void LoadGameScene();

  bool IsConfirmed(int player) const { return player == 1 ? _p1Confirm : _p2Confirm; }
  bool AgainstHuman() const { return _againstHuman; }

 private:
  struct Panel {
    engine::ObjectId bannerMapName, mapDescription, selectAndConfirmButton;
    engine::ObjectId mapName, info1, info2, info4;
  };
  void OpenPanel(int player);
  engine::Routine Slide(const char* copyState, const char* cardState, bool withCopy);
  int LastMap() const;

  Panel _p1, _p2;
  engine::ObjectId _mapTemplate, _mapTemplateContainer, _backButtonContainer;
  bool _p1Confirm = false;
  bool _p2Confirm = false;
  bool _againstHuman = true;
  bool _goingOn = false;
};

}  // namespace game
