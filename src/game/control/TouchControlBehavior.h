#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

class PlayerBehavior;

// One on-screen button of a player: it turns press, hold and release into wishes of the
// character's intent, the computer switch or the pause. Keys press the same buttons.
class TouchControlBehavior : public engine::ComponentOf<TouchControlBehavior> {
 public:
  static constexpr const char* kTypeName = "TouchControlBehavior";
  enum class GenericTapAction { Left = 0, Right = 1, Throw = 2, Lift = 3, PlayerAI = 4, Super = 5, Field = 6 };
  static inline const EnumNames kActionNames = {{"Left", 0},     {"Right", 1}, {"Throw", 2}, {"Lift", 3},
                                               {"PlayerAI", 4}, {"Super", 5}, {"Field", 6}};

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  GenericTapAction Action = GenericTapAction::Field;
  int DirectionKeptHolded = 0;

  void Start() override;

  void BeganAction();
  void DoAction();
  void EndAction();
  void ActivateAI();
  void StretchOnPress();
  void ResetStretch();
  void ResetDirectionHolded();
  void CheckIfDirectionKeptHolded();

 private:
  PlayerBehavior* Character();
  void FindPlayer();
  TouchControlBehavior* OtherArrow() const;

  engine::ObjectId _player;
  int _directionKeptHoldedStartValue = 0;
  int _directionKeptHoldedDelay = 10;
  engine::ObjectId _otherArrowBehavior;
};

}  // namespace game
