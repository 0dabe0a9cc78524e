/*
 * Declares a component that follows one character, remembered by id and looked up again each
 * frame.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

// The drop shadow under one character.
class ShadowBehavior : public engine::ComponentOf<ShadowBehavior> {
 public:
  static constexpr const char* kTypeName = "ShadowBehavior";

  CurrentPlayer Player = CurrentPlayer::PlayerOne;

  void Start() override;
  void Update() override;

 private:
  engine::ObjectId _linkedPlayer;
  // Start overwrites this from Player, so set Player before then.
  float _y = -0.154f;
};

}  // namespace game
