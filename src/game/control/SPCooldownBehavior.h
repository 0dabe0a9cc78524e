#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "game/state/Enums.h"

namespace game {

class PlayerBehavior;

// The label that shows how many catches its player still needs before the super can be
// charged; hidden while the player holds the disc or the super is ready. It sits on a corner
// of its lift button (Beside), wherever that button goes, so it never covers the button's
// icon; a picture on the same object (a badge) comes and goes with the number.
class SPCooldownBehavior : public engine::ComponentOf<SPCooldownBehavior> {
 public:
  static constexpr const char* kTypeName = "SPCooldownBehavior";

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  std::string Beside;       // the button whose corner the label sits on; none: it stays put
  engine::Vec2 Offset{0, 0};  // from that button's centre, in the button's own frame

  void Start() override;
  void Update() override;
  void GetPlayer();
  void EnableCurrentText();
  void DisableCurrentText();

 private:
  PlayerBehavior* Character() const;
  void FollowTheButton();

  engine::ObjectId _playerbehavior;
  engine::ObjectId _button;
  bool _hasTheDisc = true;
};

}  // namespace game
