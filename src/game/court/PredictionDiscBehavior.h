#pragma once
#include "engine/core/Component.h"

namespace game {

// The ghost disc sent ahead of every ordinary throw on the same line; it tells the computer
// opponent that the disc is coming straight at it.
class PredictionDiscBehavior : public engine::ComponentOf<PredictionDiscBehavior> {
 public:
  static constexpr const char* kTypeName = "PredictionDiscBehavior";

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(const engine::Collision& collision) override { OnCollisionEnter(collision); }
  // It leaves from inside the real disc and flies beside it: discs never push it.
  bool AcceptContactResponse(engine::ObjectId other) const override;
  void CanBeDestroyedByPlayer();

 private:
  bool _canBeDestroyedByPlayer = false;
};

}  // namespace game
