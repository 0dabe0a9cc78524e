#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace engine {
class Scene;
}

namespace game {

class BallBehavior;

// The six super flights: 1 banks off a wall and then shoots straight, 2 turns once, 3 bounces
// off the catcher, 4 freezes a goal of the thrower, 5 flies at a fixed high speed, 6 throws a
// decoy copy along the mirrored line.
enum class SuperType { None = 0, Super01 = 1, Super02 = 2, Super03 = 3, Super04 = 4, Super05 = 5, Super06 = 6 };
inline const EnumNames kSuperTypeNames = {{"None", 0},    {"Super01", 1}, {"Super02", 2}, {"Super03", 3},
                                          {"Super04", 4}, {"Super05", 5}, {"Super06", 6}};

// A character's super throw: it takes the disc's flight over from the throw.
class SuperBehavior : public engine::ComponentOf<SuperBehavior> {
 public:
  static constexpr const char* kTypeName = "SuperBehavior";

  SuperType Super = SuperType::Super01;
  engine::TemplateRef Effect;  // laid behind the disc while this character's super flies

  // Flies `ball` as a super thrown by `throwingPlayer`. A fresh super passes overrideSuperId 0;
  // an answered super hands over the caught one's kind and trail instead.
  void LaunchSuper(engine::Vec2 direction, CurrentPlayer throwingPlayer, float addedPower,
                   engine::Vec2 playerThrowDirection, engine::ObjectId ball, int overrideSuperId,
                   const engine::TemplateRef& lastSuperEffect);
  void FreezeGoals();
  // The burst over the thrower's half when a super leaves the hand (mirrored for player two).
  static void SpawnReleaseBurst(engine::Scene& scene, CurrentPlayer thrower);
  // The whole-screen flash of a super made ready or answered.
  static void FlashScreen(const engine::Scene& scene);

  engine::Vec2 ExtremeFromCurrentDirection() const;
  engine::Vec2 OnlySideFromCurrentDirection() const;
  void BasicEffectThrow(engine::Vec2 direction, CurrentPlayer throwingPlayer, float addedPower, float fixedSpeed);
  void ShadowThrow(engine::Vec2 direction, CurrentPlayer throwingPlayer, float addedPower, float fixedSpeed);
  void InstantiateSuperEffect();
  void InstantiateZigzag();
  bool StraightOnCollision();
  bool PanzerBounce();
  void ResetSuperEffectDelay();

 private:
  BallBehavior* Disc() const;
  // The disc's hooks reach this component through its object, so a hook that outlives the
  // character (a scene change) does nothing.
  template <class Fn>
  auto Hook(Fn fn) const;

  engine::ObjectId _ball;
  engine::ObjectId _shadow;
  engine::TemplateRef _overridenEffect;
  float _superEffectDelay = 0.05f;
  float _baseSuperEffectDelay = 0.05f;
  float _zigzagDelay = 0.25f;
  engine::Vec2 _currentThrowDirection;
  engine::Vec2 _playerThrowDirection{0, 1};
  float _customSpeed = 0;
  float _zigzag = 0;
  int _bounceCount = 1;
  int _bounce = 0;
  float _bounceYPosition = 0.5f;
  float _gravity = 15;
};

}  // namespace game
