#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

// The computer opponent of one character; off on the character templates, switched on by
// match set-up for a computer opponent and by the "Ai" buttons. Its steering comes later.
class AI : public engine::ComponentOf<AI> {
 public:
  static constexpr const char* kTypeName = "AI";

  CurrentPlayer Player = CurrentPlayer::PlayerTwo;
  bool HasHitPredictionDisc = false;

 private:
  engine::ObjectId _ball;
  engine::ObjectId _linkedPlayer;
  bool _isThrowing = false;
  float _repeatDashCooldown = 1;
  float _yBallLimit = 1.5f;
  bool _canDash = true;
  bool _canDahEarly = true;
  CurrentPlayer _rival = CurrentPlayer::PlayerOne;
  float _throwDelay = 0.5f;
  float _startReactDistance = 0.35f;
  float _startCastDistance = 1;
  bool _checkSelfGoal = false;
  bool _canRecenter = true;
  float _canRecenterDelay = 0.75f;
  bool _isBackCourt = true;
  float _backCourtY = -1.805f;
  engine::ObjectId _middleWallBehavior;  // "MiddleWall01", when the map has one
};

}  // namespace game
