#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

// A short-lived court effect (catch, dash, goal, trail marks, wall hit): it plays its
// sound, may vibrate, hides its sprite and goes after fixed delays.
class EffectBehavior : public engine::ComponentOf<EffectBehavior> {
 public:
  static constexpr const char* kTypeName = "EffectBehavior";
  enum class EffectType { Catch = 0, Dash = 1, Goal = 2, Lift = 3, QuickEffect = 4, CastSP = 5, WallHit = 6, None = 7, Super01 = 8 };
  static inline const EnumNames kEffectTypeNames = {{"Catch", 0}, {"Dash", 1}, {"Goal", 2}, {"Lift", 3}, {"QuickEffect", 4},
                                                   {"CastSP", 5}, {"WallHit", 6}, {"None", 7}, {"Super01", 8}};

  engine::ObjectId ObjectToFollow;
  float DelayBeforeHide = 0.3f;
  float DelayBeforeDestroy = 0.5f;
  EffectType Effect = EffectType::None;
  int64_t VibrateDuration = 0;

  void Start() override;
  void Update() override;

  void PlayEffectSound();
  void HideAfterDelay();
  void DestroyAfterDelay();
};

}  // namespace game
