#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

class PlayerBehavior;

// The label that shows how many catches its player still needs before the super can be
// charged; hidden while the player holds the disc or the super is ready.
class SPCooldownBehavior : public engine::ComponentOf<SPCooldownBehavior> {
 public:
  static constexpr const char* kTypeName = "SPCooldownBehavior";

  CurrentPlayer Player = CurrentPlayer::PlayerOne;

  void Start() override;
  void Update() override;
  void GetPlayer();
  void EnableCurrentText();
  void DisableCurrentText();

 private:
  PlayerBehavior* Character() const;

  engine::ObjectId _playerbehavior;
  bool _hasTheDisc = true;
};

}  // namespace game
