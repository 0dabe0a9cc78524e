#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

enum class GenericTapAction { GoTo = 0, DoDelegate = 1 };
enum class ButtonSoundType { MenuBipGoTo = 0, NoSound = 1 };

class GenericMenuManagerBehavior;

// One touchable menu button. Its object carries a sensor box and the tag "Button",
// "ButtonPopup" or "BackButton"; its picture is the SpriteRenderer on the same object (a
// button without one fires all the same, it only shows nothing).
class GenericMenuButtonBehavior : public engine::ComponentOf<GenericMenuButtonBehavior> {
 public:
  static constexpr const char* kTypeName = "GenericMenuButtonBehavior";

  GenericTapAction Action = GenericTapAction::GoTo;
  engine::SpriteRef SpriteOn;
  engine::SpriteRef SpriteOff;
  std::string NextSceneName;
  bool KeepState = false;  // read by the court's dispatcher: a kept popup button is not flipped back
  ButtonSoundType ButtonSound = ButtonSoundType::MenuBipGoTo;
  // What a DoDelegate button does, set by the screen at run time; a new one replaces the old.
  std::function<void()> buttonDelegate;

  void Start() override;
  void Update() override;

  void PressSprite();     // squash, and a grey tint
  void StretchOnPress();  // squashed wide and flat for a tenth of a second
  void ResetStretch();
  void SetSpriteOn();
  void SetSpriteOff();
  void SwitchSprite();
  void DoAction();  // white again, then the scene change or the delegate, then the sound
  void PlayButtonSound();

 private:
  engine::SpriteRenderer* SpriteView() const;
  void ShowSprite(const engine::SpriteRef& sprite);
  engine::ObjectId _genericMenuManager;
  int _stretchFramesLeft = 0;
};

}  // namespace game
