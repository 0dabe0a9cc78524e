#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"
#include "game/state/MatchHost.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PlayerBehavior;

// A button whose picture and touchability follow its player's situation: with or without
// the disc, super ready or not, pause.
class ChangingButtonBehavior : public engine::ComponentOf<ChangingButtonBehavior> {
 public:
  static constexpr const char* kTypeName = "ChangingButtonBehavior";

  engine::SpriteRef HasTheDisc;
  engine::SpriteRef DoesntHaveTheDisc;
  engine::SpriteRef EmptyButton;
  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  bool IsThrowLift = false;
  bool IsLeftRight = false;

  void Start() override;
  void Update() override;

  engine::SpriteRenderer* SpriteView() const;
  void GetPlayer();
  void ThrowLiftButton();
  void LeftRightButton();
  void SuperButton();
  void EnableCurrentButton();
  void DisableCurrentButton();

 private:
  PlayerBehavior* Character() const;
  bool Paused() const;
  void ShowPicture(const engine::SpriteRef& pic) const;

  engine::ObjectId _playerbehavior;       // the character's object
  engine::Handle<MatchHost> _gameManagerBehavior;
  bool _hasTheDisc = true;
};

}  // namespace game
