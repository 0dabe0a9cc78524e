#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace game {

// A target of the target challenge: its bar drains while it waits; a disc that reaches it
// in time scores and calls the next one, a bar that runs out ends the run.
class TargetBehaviour : public engine::ComponentOf<TargetBehaviour> {
 public:
  static constexpr const char* kTypeName = "TargetBehaviour";
  static constexpr double kLifetime = 3.5;  // the bar's clip lasts as long

  engine::ObjectId _healthBar;            // first child
  engine::ObjectId _healthBarBackground;  // second child
  bool _touched = false;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& col) override;
  void OnTriggerEnter(const engine::Collision& col) override { OnCollisionEnter(col); }

  void HealthBarAtZero();
  // Resolves the target once: scored (lose false) or missed (lose true).
  void DestroyAfterCollisionOrDelay(bool lose);
  void DestroyAfterDelay();
  void StretchOnCollision();
  void ResetStretch();
};

}  // namespace game
