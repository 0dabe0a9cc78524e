#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayerBehavior;

// The computer opponent of one character; off on the character templates, switched on by
// match set-up for a computer opponent and by the "Ai" buttons. It steers the character
// only through the moves a human has: walk, dash, aim, throw, lob and super.
class AI : public engine::ComponentOf<AI> {
 public:
  static constexpr const char* kTypeName = "AI";

  CurrentPlayer Player = CurrentPlayer::PlayerTwo;
  bool HasHitPredictionDisc = false;
  // The strength to play at instead of the stored one (0 Easy, 1 Normal, anything else
  // Hard); negative: the stored "Difficulty".
  int DifficultyOverride = -1;

  void Start() override;
  void Update() override;

 private:
  void ResetRandomFactors();
  engine::SceneObject* GetBall() const;
  engine::SceneObject* GetPredictionDisc() const;
  void GetPlayers();
  void ActFromBallPosition();
  void Recenter();
  void Throw();
  void ResetDashPossibility();
  void ResetThrowPossibility();
  void ResetCanRecenter();

  engine::SceneObject* Linked() const;
  PlayerBehavior* Character() const;
  void DashTo(game::Direction direction);
  void DashAhead();
  int Draw(int minInclusive, int maxExclusive) const;
  float Draw(float minInclusive, float maxInclusive) const;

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
