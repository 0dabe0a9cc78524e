#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

// One button of the character screen: a character of the grid or a player's confirm. Its
// picture is the SpriteRenderer of its own object.
class CharSelButtonBehavior : public engine::ComponentOf<CharSelButtonBehavior> {
 public:
  static constexpr const char* kTypeName = "CharSelButtonBehavior";
  // C1..C6 choose that character; Confirm toggles the owner's confirmation.
  enum class GenericTapAction { C1 = 0, C2 = 1, C3 = 2, C4 = 3, C5 = 4, C6 = 5, Confirm = 6 };
  enum class ButtonSoundType { MenuBipSelect = 0, MenuBipConfirm = 1 };

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  GenericTapAction Action = GenericTapAction::C1;
  engine::SpriteRef SpriteOn;
  engine::SpriteRef SpriteOff;
  ButtonSoundType ButtonSound = ButtonSoundType::MenuBipSelect;

  void Start() override;

  void SwitchSprite();
  void SetSpriteOn();
  void SetSpriteOff();
  bool ShowsSpriteOn() const;
  void DoAction();
  void StretchOnPress();
  void ResetStretch();
  void PlayButtonSound();

 private:
  void Show(const engine::SpriteRef& sprite);
  int _player = 1;
};

}  // namespace game
