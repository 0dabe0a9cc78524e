#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// One score or set panel: player one's number first, player two's second, and a background
// that shows who took the last point. The top side's panel is turned half a circle.
class ScorePanelBehavior : public engine::ComponentOf<ScorePanelBehavior> {
 public:
  static constexpr const char* kTypeName = "ScorePanelBehavior";

  std::string DisplayState = "DisplayScore01";
  bool Mirrored = false;

  void Show() { Play(DisplayState); }
  void Hide() { Play("StartingState"); }
  void MarkPoint(bool wonByThisSide);
  void ShowNumbers(int playerOne, int playerTwo);
  // Player two's number sits further out once it has two digits (x as seen from the bottom).
  void PlaceSecondNumber(float x);
  void StretchNumber(bool second);

  // The score font stacks five labels a number; each range of the font draws one layer.
  static std::string FormatNumber(int score, char baseCharacter);

 private:
  void Play(const std::string& state);
  engine::SceneObject* Number(bool second) const;
};

}  // namespace game
