#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/time/Random.h"
#include "game/court/ChallengeAim.h"
#include "game/court/CharacterIntent.h"
#include "game/state/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

class BallBehavior;
class PlayerBehavior;

// The computer opponent of one character; off on the character templates, switched on by
// match set-up for a computer opponent and by the "Ai" buttons. It steers the character
// only through the character's intent, as the keys do: the character asks it for its wishes
// at the start of its turn, when keys pressed this frame have been written too.
class AI : public engine::ComponentOf<AI> {
 public:
  static constexpr const char* kTypeName = "AI";

  CurrentPlayer Player = CurrentPlayer::PlayerTwo;
  bool HasHitPredictionDisc = false;
  // The strength to play at instead of the stored one (0 Easy, 1 Normal, anything else
  // Hard); negative: the stored "Difficulty".
  int DifficultyOverride = -1;

  void Start() override;
  void OnEnable() override;
  // Looks at the court and writes this frame's wishes; the character calls it at its turn.
  void Decide();
  bool Started() const { return _started; }

 private:
  void ResetRandomFactors();
  engine::SceneObject* GetBall() const;
  engine::SceneObject* GetPredictionDisc() const;
  void GetPlayers();
  void ActFromBallPosition();
  void Recenter();
  void Throw();
  void ResetDashPossibility();
  void HoldBackTheNextDash();
  void SeedOwnRandom();
  CharacterIntent* Wishes() const;
  void ResetThrowPossibility();
  void ResetCanRecenter();
  // In a challenge nobody is across the net: the computer aims at what is to be hit and
  // fetches its own discs when they come back.
  bool InChallenge() const;
  void DecideInChallenge(const engine::SceneObject& ball, const BallBehavior& disc);
  void ChaseDisc(engine::Vec2 at, engine::Vec2 velocity, float pull, bool triples);
  void ChallengeThrow();
  double ChallengeThrowDelay() const;
  Flight FlightFrom(engine::Vec2 from) const;
  ThrowChoice ChallengeThrowFrom(engine::Vec2 from);
  void PlanNextSpot(engine::Vec2 from);
  void AdvancePlan(int spots);
  void WalkTo(float x);

  engine::SceneObject* Linked() const;
  PlayerBehavior* Character() const;
  void DashTo(game::Direction direction);
  void DashAhead();
  int Draw(int minInclusive, int maxExclusive);
  float Draw(float minInclusive, float maxInclusive);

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
  GameMode _mode = GameMode::Duel;
  int _level = 0;
  float _nextSpot = 0;  // where to wait for the next target's disc
  struct SpotPlan {     // the search for it, a few spots a frame
    std::vector<AimBox> boxes;
    float hitX = 0, fromY = 0, own = 0, limit = 0, bestScore = 0;
    engine::Vec2 hand;
    int next = 0;
    bool active = false;
  } _plan;  // 0 easy, 1 normal, 2 hard, as last drawn
  engine::ObjectId _middleWallBehavior;  // "MiddleWall01", when the map has one
  engine::Random _random;
  bool _started = false;
};

}  // namespace game
