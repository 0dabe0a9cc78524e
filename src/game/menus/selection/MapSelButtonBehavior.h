#pragma once
#include "engine/core/Component.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

// An arrow or the confirm button of the map screen. Its picture is the SpriteRenderer of
// its own object.
class MapSelButtonBehavior : public engine::ComponentOf<MapSelButtonBehavior> {
 public:
  static constexpr const char* kTypeName = "MapSelButtonBehavior";
  enum class GenericTapAction { Left = 0, Right = 1, Confirm = 2 };
  enum class ButtonSoundType { MenuBipSelect = 0, MenuBipConfirm = 1 };

  CurrentPlayer Player = CurrentPlayer::PlayerOne;
  GenericTapAction Action = GenericTapAction::Left;
  engine::SpriteRef SpriteOn;
  engine::SpriteRef SpriteOff;
  bool KeepState = false;  // not read here
  ButtonSoundType ButtonSound = ButtonSoundType::MenuBipSelect;

  void Start() override;

  void SwitchSprite();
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
